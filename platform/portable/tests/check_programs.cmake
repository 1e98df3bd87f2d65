# cmake -DARCHIVE=<tar.gz> -DPROGRAMS=<a,b> -DLIBRARIES=<system-libraries.txt> -DFLOOR=<2.28>
#       -DOBJDUMP=<objdump> -DWORK_DIR=<folder> -P check_programs.cmake
# What the portable programs ask of the machine they run on, read from the programs in the
# archive as shipped: the libraries they load must be the C library's or listed in
# system-libraries.txt (and every listed one must be loaded, so the list says no more than is
# needed), the C++ run-time must be built in, and no symbol may ask for a glibc newer than the
# floor: every versioned symbol above it is named.
cmake_minimum_required(VERSION 3.25)
set(c_library libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 ld-linux-x86-64.so.2)

file(STRINGS "${LIBRARIES}" lines REGEX "^[^#]")
set(listed "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ \t]+" soname "${line}")
    list(APPEND listed "${soname}")
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${ARCHIVE}"
    WORKING_DIRECTORY "${WORK_DIR}" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB top LIST_DIRECTORIES true "${WORK_DIR}/*")

set(faults "")
set(used "")
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
    set(file "${top}/bin/${program}")
    if(NOT EXISTS "${file}")
        list(APPEND faults "${program}: not in the archive as bin/${program}")
        continue()
    endif()
    execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE headers
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
    foreach(entry IN LISTS needed)
        string(REGEX REPLACE "NEEDED +" "" soname "${entry}")
        string(STRIP "${soname}" soname)
        list(APPEND used "${soname}")
        if(NOT soname IN_LIST c_library AND NOT soname IN_LIST listed)
            list(APPEND faults
                "${program} loads ${soname}, not the C library's nor in system-libraries.txt")
        endif()
    endforeach()

    execute_process(COMMAND "${OBJDUMP}" -T "${file}" OUTPUT_VARIABLE symbols
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\\(GLIBC_[0-9.]+\\) +[^\n]+" versioned "${symbols}")
    set(count 0)
    foreach(entry IN LISTS versioned)
        math(EXPR count "${count} + 1")
        string(REGEX REPLACE "^\\(GLIBC_([0-9.]+)\\) +(.+)$" "\\1;\\2" parts "${entry}")
        list(GET parts 0 version)
        list(GET parts 1 symbol)
        if(version VERSION_GREATER FLOOR)
            list(APPEND faults
                "${program} asks for ${symbol} of GLIBC_${version}, above GLIBC_${FLOOR}")
        endif()
    endforeach()
    if(count EQUAL 0)
        list(APPEND faults "${program}: objdump -T shows no versioned symbol of glibc at all")
    endif()
    message(STATUS "${program}: ${count} symbols of glibc")
endforeach()

foreach(soname IN LISTS listed)
    if(NOT soname IN_LIST used)
        list(APPEND faults "system-libraries.txt lists ${soname}, which no program loads")
    endif()
endforeach()
foreach(runtime IN ITEMS libstdc++.so.6 libgcc_s.so.1)
    if(runtime IN_LIST used)
        list(APPEND faults "a program loads ${runtime}: the C++ run-time must be built in")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The portable programs ask too much of the machine:\n  ${text}")
endif()
