# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE). A Debian package made
# without dpkg-shlibdeps would have no Depends line and fail to start where Qt is missing, and
# one without a maintainer would name nobody; both stop here instead.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(corvane_missing "")
foreach(tool_and_package IN ITEMS "dpkg-shlibdeps:dpkg-dev" "file:file" "gzip:gzip")
    string(REPLACE ":" ";" tool_and_package "${tool_and_package}")
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    find_program(corvane_tool_${tool} ${tool})
    if(NOT corvane_tool_${tool})
        string(APPEND corvane_missing "\n  ${tool} (Debian package ${package})")
    endif()
endforeach()
if(corvane_missing)
    message(FATAL_ERROR "The Debian package cannot be made: these tools are missing:"
                        "${corvane_missing}")
endif()

if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL "")
    message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
                        "-DCORVANE_MAINTAINER=\"Your Name <you@example.org>\", or run "
                        "CORVANE_MAINTAINER=\"Your Name <you@example.org>\" ./quiz package")
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
    message(FATAL_ERROR "The maintainer \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\" is not of the "
                        "form \"Name <mail address>\".")
endif()
