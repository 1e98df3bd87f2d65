# The hardening Debian asks of the programs it ships: position-independent executables, a
# read-only relocation table bound at start-up (RELRO, BIND_NOW), the stack protector and
# glibc's checked functions, as the interface target corvane_hardening. The sanitizer and fuzz
# builds leave them out: the sanitizers do the same checks better, and fortified functions
# would hide overflows from them. CORVANE_HARDENED says whether they apply.
option(CORVANE_HARDENING "Build with PIE, RELRO, BIND_NOW, stack protector and FORTIFY" ON)

add_library(corvane_hardening INTERFACE)
set(CORVANE_HARDENED OFF)
if(CORVANE_HARDENING AND UNIX AND NOT APPLE AND NOT CORVANE_SANITIZE AND NOT CORVANE_FUZZ)
    set(CORVANE_HARDENED ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    # Every target linking this one is built position-independent, executables as PIE.
    set_target_properties(corvane_hardening PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(corvane_hardening INTERFACE -fstack-protector-strong
        # glibc's checks need an optimised build; an unoptimised one would only warn about
        # them. The flag is reset first: some compilers already define another level.
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    target_link_options(corvane_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
