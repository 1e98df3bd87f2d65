# cmake -DCPACK=... -DCPACK_CONFIG=... -DBUILD_CONFIG=... -DDPKG_DEB=... -DWORK_DIR=...
#       -DPROGRAMS=a,b -DICON_SIZES=16,32 -DBINDIR=bin -DDATADIR=share -P check_package.cmake
# Builds the Debian package from the build tree and checks that it installs every program
# with its desktop entry, the icon in every size, and nothing else; and that its Depends line
# came from the libraries the programs link.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" programs "${PROGRAMS}")
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(prefix usr)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(cpack_args -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}")
if(BUILD_CONFIG)
    list(APPEND cpack_args -C "${BUILD_CONFIG}")
endif()
execute_process(COMMAND "${CPACK}" ${cpack_args}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK_DIR}, found ${count}: ${packages}")
endif()
set(package "${packages}")

# --- Files ---------------------------------------------------------------------------------
execute_process(COMMAND "${DPKG_DEB}" -c "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -c failed: ${error}")
endif()

# Each line: mode owner size date time ./path
set(files "")
set(executables "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    if(line MATCHES "^([-dlrwxsStT]+) +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.*)$")
        set(mode "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        if(NOT mode MATCHES "^d")
            list(APPEND files "${path}")
            if(mode MATCHES "^-..x")
                list(APPEND executables "${path}")
            endif()
        endif()
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "unexpected line in the package listing: ${line}")
    endif()
endforeach()

set(expected "")
foreach(program IN LISTS programs)
    list(APPEND expected
        "${prefix}/${BINDIR}/${program}"
        "${prefix}/${DATADIR}/applications/${program}.desktop")
endforeach()
foreach(size IN LISTS icon_sizes)
    list(APPEND expected "${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/corvane.png")
endforeach()
list(APPEND expected "${prefix}/${DATADIR}/icons/hicolor/scalable/apps/corvane.svg")

set(failures "")
foreach(path IN LISTS expected)
    if(NOT path IN_LIST files)
        string(APPEND failures "\n  missing: ${path}")
    endif()
endforeach()
foreach(path IN LISTS files)
    # Documentation may be added freely; anything else would be an install rule nobody meant.
    if(NOT path IN_LIST expected AND NOT path MATCHES "^${prefix}/${DATADIR}/doc/corvane/")
        string(APPEND failures "\n  not expected: ${path}")
    endif()
endforeach()
foreach(program IN LISTS programs)
    if(NOT "${prefix}/${BINDIR}/${program}" IN_LIST executables)
        string(APPEND failures "\n  not executable: ${prefix}/${BINDIR}/${program}")
    endif()
endforeach()

# --- Control fields ------------------------------------------------------------------------
function(control_field name out)
    execute_process(COMMAND "${DPKG_DEB}" -f "${package}" ${name}
        RESULT_VARIABLE result OUTPUT_VARIABLE value ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb -f ${name} failed: ${error}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package package_name)
control_field(Section section)
control_field(Maintainer maintainer)
control_field(Description description)
control_field(Depends depends)
if(NOT package_name STREQUAL "corvane")
    string(APPEND failures "\n  Package is \"${package_name}\", not corvane")
endif()
if(NOT section STREQUAL "education")
    string(APPEND failures "\n  Section is \"${section}\", not education")
endif()
if(maintainer STREQUAL "")
    string(APPEND failures "\n  no Maintainer")
endif()
if(NOT description MATCHES "\n .")
    string(APPEND failures "\n  Description has no long text")
endif()

# Package names in Depends, without versions and alternatives marks.
string(REGEX REPLACE "\\([^)]*\\)" "" depends_names "${depends}")
string(REGEX REPLACE "[ ]" "" depends_names "${depends_names}")
string(REGEX REPLACE "[,|]" ";" depends_names "${depends_names}")
foreach(needed IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libc6)
    if(NOT needed IN_LIST depends_names)
        string(APPEND failures "\n  Depends lacks ${needed}: ${depends}")
    endif()
endforeach()
# The icon is rendered while building; the programs must not pull in the vector renderer.
if(libqt6svg6 IN_LIST depends_names)
    string(APPEND failures "\n  Depends names libqt6svg6: ${depends}")
endif()

if(failures)
    message(FATAL_ERROR "${package}:${failures}\n\nfile list:\n${listing}")
endif()
message(STATUS "${package}: ${count} package, files and Depends as expected\n  Depends: ${depends}")
