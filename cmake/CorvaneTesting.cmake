# corvane_add_qt_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A Qt Test executable registered with CTest; it runs on the offscreen platform, so the suite
# needs no display.
function(corvane_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES} corvane::build_options)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# corvane_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest executable of plain C++, no Qt, each of its tests registered with CTest.
function(corvane_add_gtest name)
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
# <qt test>_x<factor>, with QT_SCALE_FACTOR set in its environment.
function(corvane_add_scale_runs name)
    get_test_property(${name} ENVIRONMENT environment)
    foreach(factor IN LISTS ARGN)
        add_test(NAME ${name}_x${factor} COMMAND ${name})
        set_tests_properties(${name}_x${factor} PROPERTIES
            ENVIRONMENT "${environment};QT_SCALE_FACTOR=${factor}")
    endforeach()
endfunction()

# corvane_add_test_labels(<label> <test>...)
# Adds a CTest label to tests registered in the calling folder, keeping the labels they have,
# so that a test may carry several. Tests that start real processes for many seconds (a
# screen reader, memcheck, a package build) carry "slow", which the test presets "fast" and
# "sanitize-fast" leave out.
function(corvane_add_test_labels label)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS ${label})
endfunction()

# Qt warns at every start when XDG_RUNTIME_DIR is unset, as it is in CI and in a fresh root;
# the test presets point it at this private folder (mode 0700, as Qt requires).
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-runtime")
file(CHMOD "${CMAKE_BINARY_DIR}/test-runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
