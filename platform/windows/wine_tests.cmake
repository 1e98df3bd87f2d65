# Settings of the Windows build. Cross-built on Debian (the windows preset, ./quiz windows),
# its tests run under Wine: every test program goes through platform/windows/wine-run, and a ctest
# run starts the Wine session the programs share before the first test and ends it, with every
# process it started, after the last.
if(CMAKE_CROSSCOMPILING AND BUILD_TESTING)
    find_program(CORVANE_WINE wine DOC "Wine, which runs the Windows tests (Debian package wine)")
    find_program(CORVANE_WINESERVER wineserver)
    mark_as_advanced(CORVANE_WINE CORVANE_WINESERVER)
    if(NOT CORVANE_WINE OR NOT CORVANE_WINESERVER)
        message(WARNING "Wine was not found (Debian packages wine and wine64): the Windows "
                        "programs build, but their tests cannot run.")
    endif()
    set(CORVANE_WINE_SESSION "${CMAKE_BINARY_DIR}/wine")
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${PROJECT_SOURCE_DIR}/platform/windows/wine-run;${CORVANE_WINE_SESSION}")
    set(wine_session "${PROJECT_SOURCE_DIR}/platform/windows/wine-session")
    file(WRITE "${CMAKE_BINARY_DIR}/CTestCustom.cmake"
        "set(CTEST_CUSTOM_PRE_TEST \"\\\"${wine_session}\\\" start \\\"${CORVANE_WINE_SESSION}\\\"\")\n"
        "set(CTEST_CUSTOM_POST_TEST \"\\\"${wine_session}\\\" stop \\\"${CORVANE_WINE_SESSION}\\\"\")\n")
endif()
