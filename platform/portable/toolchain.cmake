# The portable Linux programs (./quiz portable): x86-64 programs that run on the C library of
# Debian 11 and older systems, built by the build machine's clang against a sysroot of
# Debian 11 packages (platform/portable/sysroot-packages.txt, unpacked by
# platform/portable/build-qt). The C library and the X11 client libraries are the sysroot's,
# the C++ run-time is Debian 11's libstdc++ linked in, so that nothing newer than the sysroot's
# glibc is asked of the machine the programs run on. Used for Qt itself and, chain-loaded by
# that Qt's own toolchain file, for the programs (the portable preset).
#
# CORVANE_PORTABLE_SYSROOT names the sysroot (a cache variable, or the environment variable of
# that name).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

if(NOT CORVANE_PORTABLE_SYSROOT AND DEFINED ENV{CORVANE_PORTABLE_SYSROOT})
    set(CORVANE_PORTABLE_SYSROOT "$ENV{CORVANE_PORTABLE_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${CORVANE_PORTABLE_SYSROOT}/usr/include")
    message(FATAL_ERROR "The portable build needs its sysroot of Debian 11 packages: "
        "platform/portable/build-qt makes it beside the portable Qt, and ./quiz portable passes "
        "it on (CORVANE_PORTABLE_SYSROOT is now \"${CORVANE_PORTABLE_SYSROOT}\").")
endif()
set(CMAKE_SYSROOT "${CORVANE_PORTABLE_SYSROOT}")
# Try-compile projects (Qt's configure tests, CMake's compiler checks) see the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVANE_PORTABLE_SYSROOT)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET x86_64-linux-gnu)

# Every translation unit, Qt's and the programs', binds the C library's functions to their
# oldest versions where a newer one would raise the floor (glibc_floor.h).
set(_corvane_floor "-include ${CMAKE_CURRENT_LIST_DIR}/glibc_floor.h")
set(CMAKE_C_FLAGS_INIT "${_corvane_floor}")
set(CMAKE_CXX_FLAGS_INIT "${_corvane_floor}")
# libstdc++ and libgcc are linked in: the machine's own may be older than the sysroot's.
# A library is recorded as needed only when the program uses it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -static-libstdc++ -static-libgcc -Wl,--as-needed")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -static-libstdc++ -static-libgcc")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-fuse-ld=lld")

# Headers, libraries and packages come from the sysroot (and the Qt build, which adds its own
# prefix); programs that run during the build are the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/x86_64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The programs built with this toolchain run on the build machine too (its C library is newer,
# which is what the floor allows): their tests run directly, and the build-time tools come from
# a native build as in the Windows build (cmake/CorvaneHostTools.cmake).
set(CORVANE_PORTABLE ON)
