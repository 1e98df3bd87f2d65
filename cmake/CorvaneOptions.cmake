# The compiler settings of the project's own code, as interface targets: every target of the
# project links corvane::build_options, and nothing else (Qt, GoogleTest) gets them.
option(CORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The source is the same in every build, so its style is tested in one: the dev preset's.
option(CORVANE_STYLE_CHECKS
    "Test the layout of the C++ files (clang-format) and the shell scripts (shellcheck)" OFF)
# Fuzzing needs clang's libFuzzer. Everything is built with coverage instrumentation and the
# address and undefined-behaviour sanitizers, so that the engine code the fuzz targets call is
# both guided and checked; only the fuzz targets link libFuzzer's main (see fuzz/).
option(CORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

add_library(corvane_warnings INTERFACE)
if(MSVC)
    # Sources are UTF-8 (the quiz texts are Cyrillic); MSVC would read them in the ANSI code page.
    target_compile_options(corvane_warnings INTERFACE /utf-8 /W4 /permissive-
        $<$<BOOL:${CORVANE_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(corvane_warnings INTERFACE -finput-charset=UTF-8 -Wall -Wextra
        -Wpedantic $<$<BOOL:${CORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports impossible overlaps inside std::basic_string when optimising
        # (GCC bug 105651); the warning says nothing about our code.
        target_compile_options(corvane_warnings INTERFACE -Wno-restrict)
    endif()
endif()

add_library(corvane_sanitizers INTERFACE)
if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang (libFuzzer); configure with the fuzz "
                            "preset or set CMAKE_CXX_COMPILER=clang++.")
    endif()
    target_compile_options(corvane_sanitizers INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(corvane_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(CORVANE_SANITIZE)
    if(MSVC)
        target_compile_options(corvane_sanitizers INTERFACE /fsanitize=address)
    else()
        set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_compile_options(corvane_sanitizers INTERFACE ${flags})
        target_link_options(corvane_sanitizers INTERFACE ${flags})
    endif()
endif()

include(CorvaneHardening)

add_library(corvane_build_options INTERFACE)
add_library(corvane::build_options ALIAS corvane_build_options)
target_link_libraries(corvane_build_options INTERFACE
    corvane_warnings corvane_sanitizers corvane_hardening)
