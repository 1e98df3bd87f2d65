# cmake -DPROGRAMS=<program>,<program>... -DCPACK=... -DCPACK_CONFIG=... -DBUILD_CONFIG=...
#       -DDPKG=... -DDPKG_DEB=... -DDPKG_QUERY=... -DREADELF=... -DLDD=... -DHARDENED=ON|OFF
#       -DWORK_DIR=...
#       [-DDESKTOP_FILE_VALIDATE=...] [-DLINTIAN=...] -P check_package.cmake
# Builds the Debian package from the build tree and installs it into a scratch root: it must
# put exactly the programs, their desktop entries and manual pages, the icon in every size,
# the copyright file and the changelog there, start far enough to report a missing
# display, and leave nothing behind when removed. As root the scratch root is a dpkg root
# (install and removal); otherwise the package is only unpacked. desktop-file-validate and
# lintian judge the installed entries and the package when they are present.

cmake_minimum_required(VERSION 3.25)

# The package's maintainer is whoever builds it, and the build has none; this one is for the
# test only (".invalid" is a domain that can never exist).
set(test_maintainer "corvane package test <package-test@example.invalid>")

string(REPLACE "," ";" programs "${PROGRAMS}")
if(NOT programs)
    message(FATAL_ERROR "no programs given (-DPROGRAMS=corvane1,corvane2)")
endif()
set(manual_pages "")
foreach(program IN LISTS programs)
    list(APPEND manual_pages usr/share/man/man1/${program}.1.gz)
endforeach()
set(expected_files
    usr/share/doc/corvane/changelog.gz
    usr/share/doc/corvane/copyright
    usr/share/icons/hicolor/16x16/apps/corvane.png
    usr/share/icons/hicolor/32x32/apps/corvane.png
    usr/share/icons/hicolor/48x48/apps/corvane.png
    usr/share/icons/hicolor/64x64/apps/corvane.png
    usr/share/icons/hicolor/96x96/apps/corvane.png
    usr/share/icons/hicolor/128x128/apps/corvane.png
    usr/share/icons/hicolor/scalable/apps/corvane.svg
    ${manual_pages}
)
foreach(program IN LISTS programs)
    list(APPEND expected_files usr/bin/${program} usr/share/applications/${program}.desktop)
endforeach()

set(failures "")
function(fail text)
    set(failures "${failures}\n  ${text}" PARENT_SCOPE)
endfunction()

# run(<out-prefix> <command...>): runs a command; <out-prefix>_result and _output hold its
# exit status and its merged output.
macro(run out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE ${out}_result OUTPUT_VARIABLE ${out}_output
        ERROR_VARIABLE ${out}_output)
endmacro()

# --- The package ---------------------------------------------------------------------------
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(cpack_args -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}"
    -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=${test_maintainer}")
if(BUILD_CONFIG)
    list(APPEND cpack_args -C "${BUILD_CONFIG}")
endif()
run(cpack "${CPACK}" ${cpack_args})
if(NOT cpack_result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${cpack_output}")
endif()
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK_DIR}, found ${count}: ${packages}")
endif()
set(package "${packages}")

# --- Control fields ------------------------------------------------------------------------
function(control_field name out)
    run(field "${DPKG_DEB}" -f "${package}" ${name})
    if(NOT field_result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb -f ${name} failed: ${field_output}")
    endif()
    string(STRIP "${field_output}" field_output)
    set(${out} "${field_output}" PARENT_SCOPE)
endfunction()

control_field(Package package_name)
control_field(Section section)
control_field(Maintainer maintainer)
control_field(Description description)
control_field(Depends depends)
if(NOT package_name STREQUAL "corvane")
    fail("Package is \"${package_name}\", not corvane")
endif()
if(NOT section STREQUAL "education")
    fail("Section is \"${section}\", not education")
endif()
if(NOT maintainer STREQUAL test_maintainer)
    fail("Maintainer is \"${maintainer}\", not the one given to cpack")
endif()
if(NOT description MATCHES "\n .")
    fail("Description has no long text")
endif()
# The packages Depends names (any alternative), and those of them it names with a version.
string(REGEX REPLACE "[ ]*,[ ]*" ";" depends_entries "${depends}")
set(depends_names "")
set(depends_versioned "")
foreach(entry IN LISTS depends_entries)
    string(REGEX REPLACE "[ ]*\\|[ ]*" ";" alternatives "${entry}")
    foreach(alternative IN LISTS alternatives)
        if(alternative MATCHES "^([a-z0-9][a-z0-9+.-]*)(:[a-z0-9-]+)? *(\\([<>=]+ *[^)]+\\))?$")
            list(APPEND depends_names "${CMAKE_MATCH_1}")
            if(CMAKE_MATCH_3)
                list(APPEND depends_versioned "${CMAKE_MATCH_1}")
            endif()
        else()
            fail("Depends has an entry of no known form: \"${alternative}\"")
        endif()
    endforeach()
endforeach()
# The icon is rendered while building; the package must not pull in the vector renderer.
foreach(name IN LISTS depends_names)
    if(name MATCHES "^libqt6svg")
        fail("Depends names ${name}: ${depends}")
    endif()
endforeach()

# --- Modes and owners, from the archive itself ---------------------------------------------
run(listing "${DPKG_DEB}" -c "${package}")
if(NOT listing_result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -c failed: ${listing_output}")
endif()
string(REPLACE "\n" ";" lines "${listing_output}")
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^([-dlrwxsStT]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.*)$")
        message(FATAL_ERROR "unexpected line in the package listing: ${line}")
    endif()
    set(mode "${CMAKE_MATCH_1}")
    set(owner "${CMAKE_MATCH_2}")
    set(path "${CMAKE_MATCH_3}")
    string(REGEX REPLACE "/$" "" path "${path}")
    if(NOT owner STREQUAL "root/root")
        fail("${path} is owned by ${owner}")
    endif()
    if(mode MATCHES "^d")
        set(want drwxr-xr-x)
    elseif(path MATCHES "^usr/bin/")
        set(want -rwxr-xr-x)
    else()
        set(want -rw-r--r--)
    endif()
    if(NOT mode STREQUAL want)
        fail("${path} has mode ${mode}, not ${want}")
    endif()
endforeach()

# --- Installed into a scratch root ---------------------------------------------------------
set(root "${WORK_DIR}/root")
set(admin "${root}/var/lib/dpkg")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0" AND DPKG)
    set(dpkg_root TRUE)
    file(MAKE_DIRECTORY "${admin}/info" "${admin}/updates" "${admin}/triggers")
    file(TOUCH "${admin}/status" "${admin}/available")
    # The scratch root has none of the libraries the package depends on.
    set(dpkg_args "--root=${root}" --log=/dev/null --force-depends)
    run(install "${DPKG}" ${dpkg_args} --install "${package}")
    if(NOT install_result EQUAL 0)
        message(FATAL_ERROR "dpkg --install into ${root} failed:\n${install_output}")
    endif()
else()
    set(dpkg_root FALSE)
    message(STATUS "not root: the package is unpacked with dpkg-deb -x, not installed and "
                   "removed")
    run(unpack "${DPKG_DEB}" -x "${package}" "${root}")
    if(NOT unpack_result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb -x failed: ${unpack_output}")
    endif()
endif()

# Every file and link the package put into the root, dpkg's own records aside.
function(installed_files out)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(FILTER found EXCLUDE REGEX "^var/lib/dpkg/")
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

installed_files(files)
foreach(path IN LISTS expected_files)
    if(NOT path IN_LIST files)
        fail("missing: ${path}")
    endif()
endforeach()
foreach(path IN LISTS files)
    if(NOT path IN_LIST expected_files)
        fail("not expected: ${path}")
    endif()
endforeach()

foreach(gz IN LISTS manual_pages ITEMS usr/share/doc/corvane/changelog.gz)
    # Compressed with -n: no flags (so no file name) and no time stamp in the gzip header, so
    # that builds are reproducible.
    if(EXISTS "${root}/${gz}")
        file(READ "${root}/${gz}" header LIMIT 8 HEX)
        if(NOT header STREQUAL "1f8b080000000000")
            fail("${gz} has a file name or a time stamp in its gzip header: ${header}")
        endif()
    endif()
endforeach()

# --- Depends against the libraries the programs link ---------------------------------------
# A library is known by its soname; which package ships it is this machine's business (Debian 13
# renamed the Qt packages in its 64-bit time transition). Each linked library is found where
# the loader finds it and its package asked of dpkg, and Depends must name that package; Qt's
# and the C library's with a version, since the programs need at least the Qt they were built
# with (a library without symbol versions may be named without one). On a merged /usr a file
# may be registered under /lib or under /usr/lib.
function(package_of_library library out)
    set(candidates "${library}")
    if(library MATCHES "^/usr(/.*)$")
        list(APPEND candidates "${CMAKE_MATCH_1}")
    else()
        list(APPEND candidates "/usr${library}")
    endif()
    get_filename_component(folder "${library}" DIRECTORY)
    get_filename_component(name "${library}" NAME)
    file(REAL_PATH "${folder}" real_folder)
    list(APPEND candidates "${real_folder}/${name}")
    foreach(candidate IN LISTS candidates)
        run(owner "${DPKG_QUERY}" --search "${candidate}")
        if(owner_result EQUAL 0 AND owner_output MATCHES "(^|\n)([a-z0-9][a-z0-9+.-]*)(:[a-z0-9-]+)?: /")
            set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS programs)
    set(binary "${root}/usr/bin/${program}")
    if(NOT EXISTS "${binary}")
        continue()
    endif()
    run(needed "${READELF}" -W --dynamic "${binary}")
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${needed_output}")
    set(sonames "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" soname "${entry}")
        list(APPEND sonames "${soname}")
    endforeach()
    # The package is for a desktop with Qt's widgets; a program linked otherwise is no longer
    # the one the package describes.
    foreach(soname IN ITEMS libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6)
        if(NOT soname IN_LIST sonames)
            fail("${program} does not link ${soname}: ${sonames}")
        endif()
    endforeach()
    if(sonames MATCHES "libQt6Svg")
        fail("${program} links Qt's SVG library: ${sonames}")
    endif()
    # Where the loader finds each library for this program.
    run(resolved "${LDD}" "${binary}")
    foreach(soname IN LISTS sonames)
        string(REPLACE "." "\\." pattern "${soname}")
        string(REPLACE "+" "\\+" pattern "${pattern}")
        if(NOT resolved_output MATCHES "(^|\n)[ \t]*${pattern} => (/[^ \n]+) ")
            fail("${program} links ${soname}, which the loader does not find:\n${resolved_output}")
            continue()
        endif()
        set(library "${CMAKE_MATCH_2}")
        package_of_library("${library}" shipper)
        if(shipper STREQUAL "")
            fail("${program} links ${library}, which no installed package ships")
        elseif(NOT shipper IN_LIST depends_names)
            fail("Depends lacks ${shipper} (it ships ${soname}, which ${program} links): ${depends}")
        elseif(soname MATCHES "^(libQt6|libc\\.)" AND NOT shipper IN_LIST depends_versioned)
            fail("Depends names ${shipper} without a version (it ships ${soname}, which ${program} links): ${depends}")
        endif()
    endforeach()
endforeach()

if(DESKTOP_FILE_VALIDATE)
    foreach(program IN LISTS programs)
        set(entry "${root}/usr/share/applications/${program}.desktop")
        if(EXISTS "${entry}")
            run(validate "${DESKTOP_FILE_VALIDATE}" "${entry}")
            # Hints are suggestions only; errors and warnings count.
            string(REGEX MATCHALL "[^\n]*(error|warning):[^\n]*" problems "${validate_output}")
            if(NOT validate_result EQUAL 0 OR problems)
                fail("${program}.desktop is not valid:\n${validate_output}")
            endif()
        endif()
    endforeach()
endif()

# A display number no X server on this machine listens on, neither on a socket file nor on an
# abstract socket.
set(free_display "")
set(sockets "")
if(EXISTS /proc/net/unix)
    file(READ /proc/net/unix sockets)
endif()
foreach(number RANGE 90 140)
    if(NOT EXISTS "/tmp/.X11-unix/X${number}" AND NOT EXISTS "/tmp/.X${number}-lock"
       AND NOT sockets MATCHES "/tmp/\\.X11-unix/X${number}\n")
        set(free_display ":${number}")
        break()
    endif()
endforeach()
if(free_display STREQUAL "")
    message(FATAL_ERROR "every display number from :90 to :140 is taken")
endif()

foreach(program IN LISTS programs)
    set(binary "${root}/usr/bin/${program}")
    if(NOT EXISTS "${binary}")
        continue()
    endif()
    if(HARDENED)
        run(dynamic "${READELF}" -W --dynamic "${binary}")
        run(segments "${READELF}" -W --segments "${binary}")
        run(symbols "${READELF}" -W --dyn-syms "${binary}")
        if(NOT dynamic_output MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
            fail("${program} is not a position-independent executable")
        endif()
        if(NOT segments_output MATCHES "\n *GNU_RELRO ")
            fail("${program} has no read-only relocation segment (RELRO)")
        endif()
        if(NOT dynamic_output MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW")
            fail("${program} is not linked with BIND_NOW")
        endif()
        if(NOT symbols_output MATCHES "__stack_chk_fail")
            fail("${program} has no stack protector")
        endif()
    endif()
    # The installed program finds its libraries and starts up to the display, which it is not
    # given: one line saying so and a failing status, not Qt's abort.
    foreach(display IN ITEMS "" "${free_display}")
        if(display STREQUAL "")
            set(display_env --unset=DISPLAY)
            set(shown "\\(DISPLAY is not set\\)")
        else()
            set(display_env "DISPLAY=${display}")
            set(shown "${display}")
        endif()
        run(start "${CMAKE_COMMAND}" -E env ${display_env} --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM "${binary}")
        if(NOT start_result EQUAL 1 OR NOT start_output MATCHES
           "^${program}: cannot open the display ${shown}: start it inside a desktop session\n$")
            fail("${program} with DISPLAY=\"${display}\" exited with ${start_result}:\n${start_output}")
        endif()
    endforeach()
endforeach()

if(dpkg_root)
    run(remove "${DPKG}" ${dpkg_args} --remove corvane)
    if(NOT remove_result EQUAL 0)
        fail("dpkg --remove failed:\n${remove_output}")
    endif()
    # Files, and the folders the package made: dpkg removes those once they are empty.
    installed_files(left)
    if(left OR EXISTS "${root}/usr")
        fail("dpkg --remove left behind: ${left}")
    endif()
endif()

# --- lintian ---------------------------------------------------------------------------
if(LINTIAN)
    run(lint "${LINTIAN}" --fail-on error,warning "${package}")
    # lintian says so when it runs as root; that is no finding about the package.
    string(REGEX REPLACE "running with root privileges is not recommended!\n?" "" lint_output
        "${lint_output}")
    string(STRIP "${lint_output}" lint_output)
    if(NOT lint_result EQUAL 0 OR lint_output)
        fail("lintian:\n${lint_output}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${package}:${failures}")
endif()
if(dpkg_root)
    message(STATUS "${package}: installs, starts and removes as expected\n  Depends: ${depends}")
else()
    message(STATUS "${package}: unpacks and starts as expected\n  Depends: ${depends}")
endif()
