# Windows x86-64 programs built on Debian with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix). The posix flavour of the compiler is the one whose C++ runtime
# has std::thread and the C++ mutexes, which Qt needs. Used for Qt itself (build-qt, beside it)
# and, chain-loaded by that Qt's own toolchain file, for the programs (the windows preset).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_corvane_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_corvane_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_corvane_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_corvane_mingw}-windres)

# Headers and libraries come from the MinGW tree (and the Qt build, which adds its own prefix);
# programs that run during the build are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_corvane_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs are single files that need only Windows' own DLLs: the compiler's run-time
# libraries (libgcc, libstdc++, winpthread) are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
