# Where a Windows build's runtime DLLs are: vellmar_dll_dirs, the folders of
# Qt's DLLs and of the MinGW compiler's runtime. Used to run the tests and to
# put the DLLs beside the installed program.
set(vellmar_dll_dirs "")
if(TARGET Qt6::Core)
  list(APPEND vellmar_dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}")
      get_filename_component(dir "${path}" DIRECTORY)
      get_filename_component(dir "${dir}" REALPATH)
      list(APPEND vellmar_dll_dirs "${dir}")
    endif()
  endforeach()
  # The posix thread runtime sits in the target root, not in gcc's folder.
  foreach(root ${CMAKE_FIND_ROOT_PATH})
    if(EXISTS "${root}/lib/libwinpthread-1.dll")
      list(APPEND vellmar_dll_dirs "${root}/lib")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES vellmar_dll_dirs)
