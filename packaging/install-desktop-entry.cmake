# Runs at install time (from install(CODE) in this folder's CMakeLists.txt).
# The desktop entry's Path= must name the folder armor.html is installed to
# under the prefix this install really uses, which `cmake --install --prefix`
# and cpack's /usr can change after configuring; so it is written here, not
# when configuring.
#
# Set by the caller: vellmar_template, vellmar_document_dir and
# vellmar_applications_dir (both as given to install(), usually relative),
# vellmar_configured_document_dir (absolute) and vellmar_scratch_dir.

if(IS_ABSOLUTE "${vellmar_document_dir}")
  set(folder "${vellmar_document_dir}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  # Archive generators install into their staging folder as the prefix; the
  # configured location is the best guess for where the tree will end up.
  set(folder "${vellmar_configured_document_dir}")
else()
  set(folder "${CMAKE_INSTALL_PREFIX}/${vellmar_document_dir}")
endif()
cmake_path(SET folder NORMALIZE "${folder}")
string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
set(VELLMAR_DOCUMENT_FOLDER "${folder}")

if(IS_ABSOLUTE "${vellmar_applications_dir}")
  set(destination "${vellmar_applications_dir}")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${vellmar_applications_dir}")
endif()

# A folder of its own, so that installs running side by side never share it.
string(RANDOM LENGTH 12 tag)
set(scratch "${vellmar_scratch_dir}/desktop-entry-${tag}")
configure_file("${vellmar_template}" "${scratch}/vellmar-heroes.desktop" @ONLY)
# file(INSTALL) adds DESTDIR and records the file in install_manifest.txt.
file(INSTALL DESTINATION "${destination}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${scratch}/vellmar-heroes.desktop")
file(REMOVE_RECURSE "${scratch}")
