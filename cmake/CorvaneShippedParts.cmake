# What a download for another system (the Windows zip, the portable archive) carries beside the
# programs: the licences of their parts, the Debian source packages they come from, and the
# programs' own source.

# corvane_stage_licences(<carrier> <stage> <commands var> <inputs var> <from|to>...)
# Copy commands for each licence file `from` (relative to the project, or absolute) to `to` in
# the stage folder, and the files they read, for a custom command's COMMAND and DEPENDS. A
# missing file stops the configuration: no download goes out without a licence it owes.
function(corvane_stage_licences carrier stage commands_var inputs_var)
    set(commands "")
    set(inputs "")
    foreach(entry IN LISTS ARGN)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 from)
        list(GET entry 1 to)
        if(NOT IS_ABSOLUTE "${from}")
            set(from "${PROJECT_SOURCE_DIR}/${from}")
        endif()
        if(NOT EXISTS "${from}")
            message(FATAL_ERROR "${from} is missing: ${carrier} carries it (${to}).")
        endif()
        list(APPEND commands COMMAND "${CMAKE_COMMAND}" -E copy "${from}" "${stage}/${to}")
        list(APPEND inputs "${from}")
    endforeach()
    set(${commands_var} "${commands}" PARENT_SCOPE)
    set(${inputs_var} "${inputs}" PARENT_SCOPE)
endfunction()

# corvane_source_packages(<package>...)
# Sets <package as a C identifier>_source to "<source package> <version>" of each installed
# Debian package, or "(unknown)" where dpkg cannot tell.
function(corvane_source_packages)
    find_program(CORVANE_DPKG_QUERY dpkg-query)
    mark_as_advanced(CORVANE_DPKG_QUERY)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "${package}" variable)
        set(source "")
        if(CORVANE_DPKG_QUERY)
            execute_process(COMMAND "${CORVANE_DPKG_QUERY}" -W
                    "-f=\${source:Package} \${source:Version}" "${package}"
                OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
        if(source STREQUAL "")
            set(source "(unknown)")
        endif()
        set(${variable}_source "${source}" PARENT_SCOPE)
    endforeach()
endfunction()

# corvane_add_source_archive(<target> <what> <archive var>)
# A target, built at every build, that packs the project's source into
# corvane-<version>-source.tar.gz in the build folder (its path in <archive var>): it has to be
# the source the programs were built from, and it goes with them wherever they are passed on.
function(corvane_add_source_archive target what archive_var)
    set(archive "${CMAKE_BINARY_DIR}/corvane-${PROJECT_VERSION}-source.tar.gz")
    add_custom_target(${target} ALL
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
                "-DBINARY_DIR=${CMAKE_BINARY_DIR}" "-DARCHIVE=${archive}"
                "-DTOP=corvane-${PROJECT_VERSION}"
                -P "${PROJECT_SOURCE_DIR}/platform/windows/source_archive.cmake"
        BYPRODUCTS "${archive}"
        COMMENT "Packing the source of ${what}"
        VERBATIM
    )
    set(${archive_var} "${archive}" PARENT_SCOPE)
endfunction()
