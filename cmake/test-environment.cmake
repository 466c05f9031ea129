# How the tests start on each platform.
#
# Window tests run on Qt's offscreen platform on Linux. On Windows they use
# the real windows platform; under Wine that is Wine's null display driver,
# so no display is needed there either (scripts/windows.sh sets it up).
if(WIN32)
  set(vellmar_default_platform windows)
else()
  set(vellmar_default_platform offscreen)
endif()
set(VELLMAR_TEST_PLATFORM ${vellmar_default_platform} CACHE STRING "Qt platform plugin of the window tests")

# A Windows program finds its DLLs only on PATH or beside it, and the Qt and
# compiler runtime DLLs (cmake/windows-runtime.cmake) are neither. Built on
# Windows, the tests that link Qt get their folders on PATH. Cross-built on
# Linux, every Windows program of the build (tests, test discovery) runs
# through a Wine runner that puts them on Wine's path.
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VELLMAR_WINE wine REQUIRED)
  set(VELLMAR_WINEPREFIX "${PROJECT_BINARY_DIR}/wine" CACHE PATH "Wine prefix the Windows tests run in")
  # Wine sees the Linux root as drive Z:.
  set(wine_dirs "")
  foreach(dir ${vellmar_dll_dirs})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND wine_dirs "${dir}")
  endforeach()
  list(JOIN wine_dirs ";" VELLMAR_WINEPATH)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # Read when each target is made, so it must be set before the first one.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()

# The environment of a test that opens windows or links Qt:
#   vellmar_qt_test_environment(<test>... [ENVIRONMENT <VAR=value>...])
function(vellmar_qt_test_environment)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "ENVIRONMENT")
  set(tests ${arg_UNPARSED_ARGUMENTS})
  set(environment "QT_QPA_PLATFORM=${VELLMAR_TEST_PLATFORM}" ${arg_ENVIRONMENT})
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${environment}")
  if(VELLMAR_TEST_PLATFORM MATCHES "^windows")
    # Real windows share the desktop's one active window: window tests run
    # side by side take the activation, and the focus, from each other.
    set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK vellmar_desktop)
  endif()
  if(WIN32 AND NOT CMAKE_CROSSCOMPILING AND vellmar_dll_dirs)
    set(modification "")
    foreach(dir ${vellmar_dll_dirs})
      list(APPEND modification "PATH=path_list_prepend:${dir}")
    endforeach()
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT_MODIFICATION "${modification}")
  endif()
endfunction()
