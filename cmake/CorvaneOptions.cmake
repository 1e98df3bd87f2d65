# Compiler settings every target of the project shares.
option(CORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(MSVC)
    # Sources are UTF-8 (the quiz texts are Cyrillic); MSVC would read them in the ANSI code page.
    add_compile_options(/utf-8 /W4 /permissive-)
    if(CORVANE_WARNINGS_AS_ERRORS)
        add_compile_options(/WX)
    endif()
else()
    add_compile_options(-finput-charset=UTF-8 -Wall -Wextra -Wpedantic)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports impossible overlaps inside std::basic_string when optimising
        # (GCC bug 105651); the warning says nothing about our code.
        add_compile_options(-Wno-restrict)
    endif()
    if(CORVANE_WARNINGS_AS_ERRORS)
        add_compile_options(-Werror)
    endif()
endif()

if(CORVANE_SANITIZE)
    if(MSVC)
        add_compile_options(/fsanitize=address)
    else()
        set(corvane_sanitizer_flags
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_compile_options(${corvane_sanitizer_flags})
        add_link_options(${corvane_sanitizer_flags})
    endif()
endif()

# Fuzzing needs clang's libFuzzer. Everything is built with coverage instrumentation and the
# address and undefined-behaviour sanitizers, so that the engine code the fuzz targets call is
# both guided and checked; only the fuzz targets link libFuzzer's main (see fuzz/).
option(CORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang (libFuzzer); configure with the fuzz "
                            "preset or set CMAKE_CXX_COMPILER=clang++.")
    endif()
    set(corvane_fuzz_flags
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${corvane_fuzz_flags})
    add_link_options(-fsanitize=address,undefined)
endif()
