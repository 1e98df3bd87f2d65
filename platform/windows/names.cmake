# What Windows shows of the programs and the installer (file properties, Task Manager, the
# list of installed programs), in Russian and in English. Included by the program resources
# (cmake/CorvaneProgram.cmake) and by the installer's list.
set(CORVANE_PRODUCT_NAME_RU "Алгоритм и инструкции")
set(CORVANE_PRODUCT_NAME_EN "Algorithm and Instructions")

# The publisher is the copyright holder of the programs' own files, as the copyright file
# names them: "Copyright: <year> <holder>" of its "Files: *" paragraph.
file(STRINGS "${PROJECT_SOURCE_DIR}/platform/debian/copyright" _corvane_copyright
    ENCODING UTF-8)
set(_corvane_in_own_files FALSE)
foreach(_corvane_line IN LISTS _corvane_copyright)
    if(_corvane_line STREQUAL "Files: *")
        set(_corvane_in_own_files TRUE)
    elseif(_corvane_in_own_files AND _corvane_line MATCHES "^Copyright: ([0-9-]+) (.+)$")
        set(CORVANE_COPYRIGHT_YEARS "${CMAKE_MATCH_1}")
        set(CORVANE_PUBLISHER "${CMAKE_MATCH_2}")
        break()
    endif()
endforeach()
if(NOT CORVANE_PUBLISHER)
    message(FATAL_ERROR "platform/debian/copyright names no holder for \"Files: *\": the "
                        "Windows programs and installer name it as their publisher.")
endif()
set(CORVANE_COPYRIGHT_RU
    "© ${CORVANE_COPYRIGHT_YEARS} ${CORVANE_PUBLISHER}. Лицензия GNU GPL версии 3 или более поздней")
set(CORVANE_COPYRIGHT_EN
    "© ${CORVANE_COPYRIGHT_YEARS} ${CORVANE_PUBLISHER}. GNU GPL version 3 or later")
