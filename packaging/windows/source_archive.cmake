# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DARCHIVE=<file.tar.gz> -DTOP=<folder> -P source_archive.cmake
# Packs the source tree as it is, without build trees, version control or editor files, into
# one archive whose files lie in <folder>/.
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(FILTER files EXCLUDE REGEX "^(build|out|\\.git|\\.cache)(/|$)")
list(FILTER files EXCLUDE REGEX "(^|/)(\\.git|CMakeUserPresets\\.json|[^/]*\\.user)$")
file(RELATIVE_PATH binary_in_source "${SOURCE_DIR}" "${BINARY_DIR}")
if(NOT binary_in_source MATCHES "^\\.\\./")
    list(FILTER files EXCLUDE REGEX "^${binary_in_source}/")
endif()
set(work "${ARCHIVE}.d")
file(REMOVE_RECURSE "${work}")
foreach(file IN LISTS files)
    get_filename_component(folder "${work}/${TOP}/${file}" DIRECTORY)
    file(COPY "${SOURCE_DIR}/${file}" DESTINATION "${folder}")
endforeach()
file(REMOVE "${ARCHIVE}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${ARCHIVE}" "${TOP}"
    WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${work}")
