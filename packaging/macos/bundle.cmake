# The program as a macOS application bundle, vellmar-heroes.app, named
# with the product's name in the Finder and the menu bar: its
# Info.plist, its icon and armor.html in Contents/Resources.
set(icon ${PROJECT_SOURCE_DIR}/ui/pictures/program.icns)
set(document ${PROJECT_SOURCE_DIR}/data/armor.html)
target_sources(vellmar-heroes PRIVATE ${icon} ${document})
set_source_files_properties(${icon} ${document} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
set_target_properties(vellmar-heroes PROPERTIES
  MACOSX_BUNDLE TRUE
  MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_LIST_DIR}/Info.plist.in
  MACOSX_BUNDLE_BUNDLE_NAME "${VELLMAR_PRODUCT_NAME}"
  MACOSX_BUNDLE_GUI_IDENTIFIER ${VELLMAR_MACOS_BUNDLE_ID}
  MACOSX_BUNDLE_ICON_FILE program.icns
  MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
  MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
  MACOSX_BUNDLE_COPYRIGHT "${VELLMAR_AUTHOR}")
