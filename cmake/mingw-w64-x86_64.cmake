# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads).
# Used to build Qt and GoogleTest for Windows, and chained by Qt's own
# toolchain file when building the program (scripts/windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELLMAR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELLMAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELLMAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELLMAR_MINGW_TRIPLE}-windres)

# Tools run on the host; libraries, headers and packages come from the
# Windows root only, so nothing of the Linux system leaks in.
set(CMAKE_FIND_ROOT_PATH /usr/${VELLMAR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
