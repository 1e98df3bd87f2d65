# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS): puts the Debian changelog
# into the package. Its entries are written in changelog, beside this file; the trailer names the
# package's maintainer, who is known only when the package is made.
set(source "${CMAKE_CURRENT_LIST_DIR}/changelog")
file(READ "${source}" text)

# A version raised in CMakeLists.txt without a changelog entry would ship a changelog that
# talks about an older release.
if(NOT text MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\)")
    message(FATAL_ERROR "${source} does not start with a ${CPACK_PACKAGE_NAME} entry.")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "The newest entry of ${source} is for version ${CMAKE_MATCH_1}, the "
                        "package is version ${CPACK_PACKAGE_VERSION}: add an entry.")
endif()
string(REPLACE "@MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" text "${text}")

set(doc_dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc_dir}")
file(WRITE "${doc_dir}/changelog" "${text}")
find_program(corvane_gzip gzip REQUIRED)
execute_process(COMMAND "${corvane_gzip}" -n -9 -f "${doc_dir}/changelog" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${doc_dir}/changelog")
endif()
file(CHMOD "${doc_dir}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
