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

# corvane_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...> [PREFIX <prefix>])
# A GoogleTest executable of plain C++, no Qt, each of its tests registered with CTest, its
# name after PREFIX when one is given. GoogleTest is the build machine's: a cross build leaves
# these tests to the native builds.
function(corvane_add_gtest name)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LIBRARIES")
    # Imported targets belong to the folder that looks them up.
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${arg_LIBRARIES} corvane::build_options)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${arg_PREFIX}")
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

# corvane_add_quiz_tests(<folder> [EXPECTATIONS <header>...] [LIBRARIES <target>...])
# The tests every quiz has, over the quiz of variants/<folder>/, called from its tests folder,
# which holds the quiz's design tables as its tests write them out from its description, in
# the namespace corvane::<folder>::testing:
#   <folder>_answers.h       Answers, the answer table, and Rules: grades, countdown, lock order
#   <folder>_expectations.h  WindowExpected() and PaintExpected(): page tables, bar, colours
#   <folder>_access.h        AccessExpected(): spoken names and descriptions
# It registers tst_<folder>_key (the quiz's key through the engine, no Qt) and
# tst_<folder>_window, _paint, _access and _scale (the last at each display scale), the
# programs of testing/quiz_checks/ over the quiz's ThisKey() and ThisQuiz(), which it
# generates. EXPECTATIONS names further headers of the tests folder that the expectations
# include, LIBRARIES what they link. The quiz's own tests link corvane_<folder>_expectations.
function(corvane_add_quiz_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPECTATIONS;LIBRARIES")
    set(kit "${PROJECT_SOURCE_DIR}/testing/quiz_checks")

    add_library(corvane_${folder}_answers INTERFACE ${folder}_answers.h)
    target_link_libraries(corvane_${folder}_answers INTERFACE corvane::key_checks)
    corvane_include_root(corvane_${folder}_answers)
    set(this_key "${CMAKE_CURRENT_BINARY_DIR}/this_${folder}_key.cpp")
    configure_file("${kit}/this_key.cpp.in" "${this_key}" @ONLY)
    corvane_add_gtest(tst_${folder}_key
        SOURCES "${kit}/tst_quiz_key.cpp" "${this_key}"
        LIBRARIES corvane::${folder}_key corvane_${folder}_answers
        PREFIX "${folder}_key.")

    add_library(corvane_${folder}_expectations INTERFACE
        ${folder}_expectations.h ${folder}_access.h ${arg_EXPECTATIONS})
    target_link_libraries(corvane_${folder}_expectations INTERFACE
        corvane_${folder}_answers corvane::window_checks ${arg_LIBRARIES})
    corvane_include_root(corvane_${folder}_expectations)
    set(this_quiz "${CMAKE_CURRENT_BINARY_DIR}/this_${folder}.cpp")
    configure_file("${kit}/this_quiz.cpp.in" "${this_quiz}" @ONLY)
    add_library(corvane_${folder}_under_test STATIC "${this_quiz}")
    target_link_libraries(corvane_${folder}_under_test
        PUBLIC corvane::${folder} corvane_${folder}_expectations
        PRIVATE corvane::build_options)
    set_target_properties(corvane_${folder}_under_test PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    foreach(kind IN ITEMS window paint access scale)
        corvane_add_qt_test(tst_${folder}_${kind}
            SOURCES "${kit}/tst_quiz_${kind}.cpp"
            LIBRARIES corvane_${folder}_under_test corvane::quiz_test_main)
    endforeach()
    # At 1 as registered, then at each display scale the window must stand.
    corvane_add_scale_runs(tst_${folder}_scale 1.25 1.5 2)
    set_property(GLOBAL APPEND PROPERTY CORVANE_QUIZ_TESTS ${folder})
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
