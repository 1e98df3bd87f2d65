# corvane_add_qt_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A Qt Test executable registered with CTest; it runs on the offscreen platform, so the suite
# needs no display.
function(corvane_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES} corvane::build_options)
    corvane_use_offscreen_platform(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# corvane_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest executable of plain C++, no Qt, each of its tests registered with CTest.
# GoogleTest is the build machine's: a cross build leaves these tests to the native builds.
function(corvane_add_gtest name)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    # Imported targets belong to the folder that looks them up.
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${arg_LIBRARIES} corvane::build_options)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# corvane_add_scale_runs(<qt test> <factor>...)
# Runs a test registered with corvane_add_qt_test once more at each display scale, as
# <qt test>_x<factor>, with QT_SCALE_FACTOR set in its environment. The test and its scales,
# 1 among them, are listed in the global properties CORVANE_SCALE_TESTS and
# CORVANE_SCALES_<qt test>, for runs on other platforms (platform/windows/tests).
function(corvane_add_scale_runs name)
    get_test_property(${name} ENVIRONMENT environment)
    foreach(factor IN LISTS ARGN)
        add_test(NAME ${name}_x${factor} COMMAND ${name})
        set_tests_properties(${name}_x${factor} PROPERTIES
            ENVIRONMENT "${environment};QT_SCALE_FACTOR=${factor}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY CORVANE_SCALE_TESTS ${name})
    set_property(GLOBAL PROPERTY CORVANE_SCALES_${name} 1 ${ARGN})
endfunction()

# corvane_add_test_labels(<label> <test>...)
# Adds a CTest label to tests registered in the calling folder, keeping the labels they have,
# so that a test may carry several. Tests that start real processes for many seconds (a
# screen reader, memcheck, a package build) carry "slow", which the test presets "fast" and
# "sanitize-fast" leave out.
function(corvane_add_test_labels label)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS ${label})
endfunction()

# corvane_use_offscreen_platform(<target>)
# A static Qt links only the platform plug-in a program shows its windows with; a test
# program, run on the offscreen platform, takes that one in as well.
function(corvane_use_offscreen_platform target)
    get_target_property(qt_type Qt6::Core TYPE)
    if(qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()

# Qt warns at every start when XDG_RUNTIME_DIR is unset, as it is in CI and in a fresh root;
# the test presets point it at this private folder (mode 0700, as Qt requires).
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-runtime")
file(CHMOD "${CMAKE_BINARY_DIR}/test-runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
