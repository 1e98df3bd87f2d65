# The manual pages and the copyright file, installed with the programs on Linux. The pages
# are compressed without a name or time stamp in the gzip header, so that two builds of the
# same source give the same package.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

find_program(CORVANE_GZIP gzip)
if(NOT CORVANE_GZIP)
    message(FATAL_ERROR "gzip was not found: it compresses the manual pages. Install gzip "
                        "(on Debian it is always installed).")
endif()
mark_as_advanced(CORVANE_GZIP)

set(man_pages corvane1.1 corvane2.1)
set(man_dir "${CMAKE_CURRENT_BINARY_DIR}/man")
set(man_outputs "")
foreach(page IN LISTS man_pages)
    string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section "${page}")
    add_custom_command(
        OUTPUT "${man_dir}/${page}.gz"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${man_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/man/${page}" "${man_dir}/${page}"
        COMMAND "${CORVANE_GZIP}" -n -9 -f "${man_dir}/${page}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/man/${page}"
        COMMENT "Compressing the manual page ${page}"
        VERBATIM
    )
    list(APPEND man_outputs "${man_dir}/${page}.gz")
    install(FILES "${man_dir}/${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endforeach()
add_custom_target(corvane_man_pages ALL DEPENDS ${man_outputs})

install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${CMAKE_PROJECT_NAME}")
