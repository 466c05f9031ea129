# The Windows program's folder: what it needs beside it to start on a machine
# with nothing installed, and the zip and installer made of that folder.
# Included from packaging/CMakeLists.txt before CPack.

if(TARGET vellmar-heroes)
  # The Qt DLLs, and the plugins Qt looks for in the program's folder.
  foreach(module Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${VELLMAR_INSTALL_BINDIR})
  endforeach()
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          DESTINATION ${VELLMAR_INSTALL_BINDIR}/platforms)
  if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
            DESTINATION ${VELLMAR_INSTALL_BINDIR}/styles)
  endif()
endif()

set(vellmar_runtime_dlls "")
if(MINGW)
  # The compiler's runtime, which MinGW programs link dynamically.
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    set(found "")
    foreach(dir ${vellmar_dll_dirs})
      if(NOT found AND EXISTS "${dir}/${dll}")
        set(found "${dir}/${dll}")
      endif()
    endforeach()
    if(NOT found)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      message(FATAL_ERROR "${dll} not found: the Windows program could not start without it")
    endif()
    list(APPEND vellmar_runtime_dlls "${found}")
  endforeach()
  install(FILES ${vellmar_runtime_dlls} DESTINATION ${VELLMAR_INSTALL_BINDIR})
  # Copied files are not stripped by install --strip nor by CPack; the
  # runtime and Qt keep symbols a program has no use for (libstdc++ alone
  # goes from 23 MB to 2 MB).
  if(CMAKE_STRIP)
    install(CODE "
      file(GLOB_RECURSE vellmar_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELLMAR_INSTALL_BINDIR}/*.dll\")
      foreach(dll \${vellmar_dlls})
        execute_process(COMMAND [[${CMAKE_STRIP}]] --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    ")
  endif()
elseif(MSVC)
  include(InstallRequiredSystemLibraries)
endif()

# The zip, and an NSIS installer for 64-bit Windows.
set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${VELLMAR_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "vellmar-heroes")
set(CPACK_NSIS_PACKAGE_NAME "${VELLMAR_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${VELLMAR_PRODUCT_NAME} ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# Debian's makensis makes 32-bit installers unless told otherwise; the
# program is 64-bit, and a 64-bit-only Windows (or Wine) cannot run them.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/ui/pictures/program.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/ui/pictures/program.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "vellmar-heroes.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${VELLMAR_WEB_SITE}")
set(CPACK_NSIS_CONTACT "${VELLMAR_CONTACT_EMAIL}")
# The shortcut starts the program in its own folder, where armor.html is.
# Backquotes delimit the NSIS strings, since the name holds an apostrophe;
# CPack writes these values into its configuration as they are, so
# backslashes go doubled.
string(CONFIGURE [[
  SetOutPath `$INSTDIR`
  CreateShortCut `$SMPROGRAMS\\$STARTMENU_FOLDER\\@VELLMAR_PRODUCT_NAME@.lnk` `$INSTDIR\\vellmar-heroes.exe`
]] CPACK_NSIS_CREATE_ICONS_EXTRA @ONLY)
string(CONFIGURE [[
  Delete `$SMPROGRAMS\\$MUI_TEMP\\@VELLMAR_PRODUCT_NAME@.lnk`
]] CPACK_NSIS_DELETE_ICONS_EXTRA @ONLY)

# What packaging/windows/check-windows.sh expects of the zip and the
# installer, from the same settings: one name=value a line.
file(WRITE ${PROJECT_BINARY_DIR}/check-windows.conf
  "version=${PROJECT_VERSION}\n"
  "shown_version=${VELLMAR_SHOWN_VERSION}\n"
  "product=${VELLMAR_PRODUCT_NAME}\n"
  "vendor=${CPACK_PACKAGE_VENDOR}\n"
  "registry_key=${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\n")
