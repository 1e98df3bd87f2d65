include(GNUInstallDirs)

if(WIN32)
    # The program resources (icon, manifest, version) are compiled from a resource script.
    enable_language(RC)
endif()

set(CORVANE_BUNDLE_ID_PREFIX "org.corvane" CACHE STRING
    "Reverse-domain prefix of the macOS bundle identifiers; the program name is appended")

# corvane_add_quiz(<program> <folder>)
# One line of the list of programs (variants/CMakeLists.txt): the quiz program <program> made of
# the content folder variants/<folder>. The folder's own list builds the content as the library
# corvane::<folder>; the folder also holds the program's main.cpp, its desktop entry
# <program>.desktop and its manual page <program>.1. The program joins CORVANE_PROGRAMS, a
# global property that whatever goes over every program reads.
function(corvane_add_quiz program folder)
    add_subdirectory(${folder})
    corvane_add_program(${program} ${folder}/main.cpp corvane::${folder})
    set_property(GLOBAL APPEND PROPERTY CORVANE_PROGRAMS ${program})
    set_target_properties(${program} PROPERTIES CORVANE_CONTENT_FOLDER ${folder})
endfunction()

# corvane_add_program(<name> <main source> <content library>)
# One quiz program: its main block and its content, linked with the window's start-up, together
# with its desktop entry and manual page (found beside the main source), its install rules and
# the Windows and macOS program resources. The icon lives in platform/icon/, which the
# top-level list adds before any program. The program keeps its main source and content library
# as the properties CORVANE_MAIN and CORVANE_CONTENT, for programs built the same way (bench/).
function(corvane_add_program name main content)
    if(NOT TARGET corvane_icon_files)
        message(FATAL_ERROR "corvane_add_program(${name}): add_subdirectory(platform) has to "
                            "come before the programs.")
    endif()
    set(windows_dir "${PROJECT_SOURCE_DIR}/platform/windows")
    cmake_path(ABSOLUTE_PATH main BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    cmake_path(GET main PARENT_PATH program_dir)
    set(desktop_entry "${program_dir}/${name}.desktop")
    set(manual_page "${program_dir}/${name}.1")
    foreach(file IN ITEMS "${desktop_entry}" "${manual_page}")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "corvane_add_program(${name}): ${file} is missing; every "
                                "program has its desktop entry and manual page beside its "
                                "main source.")
        endif()
    endforeach()
    # The entry's default name describes the program on every platform; on Windows its Russian
    # name too.
    file(STRINGS "${desktop_entry}" description REGEX "^Name=" LIMIT_COUNT 1)
    string(REGEX REPLACE "^Name=" "" description "${description}")
    file(STRINGS "${desktop_entry}" description_ru REGEX "^Name\\[ru\\]=" LIMIT_COUNT 1
        ENCODING UTF-8)
    string(REGEX REPLACE "^Name\\[ru\\]=" "" description_ru "${description_ru}")

    qt_add_executable(${name} ${main})
    set_target_properties(${name} PROPERTIES
        WIN32_EXECUTABLE TRUE
        MACOSX_BUNDLE TRUE
        CORVANE_MAIN "${main}"
        CORVANE_CONTENT ${content}
    )
    target_link_libraries(${name} PRIVATE ${content} corvane::startup corvane::build_options)
    if(UNIX AND NOT APPLE)
        # The programs link nothing of their own at run time: the installed file needs no
        # search path, so the one Qt's project setup would give it is left out.
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "")
    endif()

    if(WIN32)
        _corvane_add_windows_resources(${name} "${windows_dir}" "${description}"
                                       "${description_ru}")
    elseif(APPLE)
        _corvane_add_bundle_resources(${name} "${description}")
    endif()

    install(TARGETS ${name}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .
    )
    if(UNIX AND NOT APPLE)
        if(CMAKE_OBJCOPY)
            # A stripped install (cpack, install --strip) also drops the compiler's version
            # notes, which plain strip keeps and nothing reads.
            install(CODE "
                if(CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\"
                        COMMAND_ERROR_IS_FATAL ANY)
                endif()")
        endif()
        install(FILES "${desktop_entry}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        _corvane_add_manual_page(${name} "${manual_page}")
    endif()
endfunction()

# The manual page, installed gzipped. It is compressed without a name or time stamp in the gzip
# header, so that two builds of the same source give the same package.
function(_corvane_add_manual_page name page)
    find_program(CORVANE_GZIP gzip)
    if(NOT CORVANE_GZIP)
        message(FATAL_ERROR "gzip was not found: it compresses the manual pages. Install gzip "
                            "(on Debian it is always installed).")
    endif()
    mark_as_advanced(CORVANE_GZIP)
    cmake_path(GET page FILENAME file)
    cmake_path(GET page EXTENSION LAST_ONLY section)
    string(SUBSTRING "${section}" 1 -1 section)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/${file}")
    add_custom_command(
        OUTPUT "${copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${page}" "${copy}"
        COMMAND "${CORVANE_GZIP}" -n -9 -f "${copy}"
        DEPENDS "${page}"
        COMMENT "Compressing the manual page ${file}"
        VERBATIM
    )
    add_custom_target(${name}_manual_page ALL DEPENDS "${copy}.gz")
    install(FILES "${copy}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()

# Icon, manifest, version resource and the Windows version it needs, of a Windows program.
function(_corvane_add_windows_resources name windows_dir description description_ru)
    get_target_property(rc_icon corvane_icon_files CORVANE_ICON_ICO)
    set(manifest "${windows_dir}/corvane.manifest")
    if(MSVC)
        # The MSVC linker merges a listed manifest into the one it writes; its own execution
        # level entry is turned off so that the manifest file alone states it.
        target_sources(${name} PRIVATE "${manifest}")
        target_link_options(${name} PRIVATE /MANIFESTUAC:NO)
        set(rc_manifest "")
    else()
        # Other toolchains embed what the resource script names as the process manifest.
        set(rc_manifest "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${manifest}\"")
    endif()

    # Qt's windows platform calls functions that Windows 10 has from version 1703 on (per-monitor
    # display scaling, pointer input). The header names Windows 10, so that older Windows refuse
    # to start a copied program with their own message ("not a valid Win32 application")
    # instead of failing on a missing function; it cannot tell Windows 10 versions apart.
    if(MSVC)
        target_link_options(${name} PRIVATE /SUBSYSTEM:WINDOWS,10.00)
    else()
        target_link_options(${name} PRIVATE
            -Wl,--major-os-version,10,--minor-os-version,0
            -Wl,--major-subsystem-version,10,--minor-subsystem-version,0)
    endif()

    include("${windows_dir}/names.cmake")
    set(rc_name ${name})
    set(rc_description "${description}")
    set(rc_description_ru "${description_ru}")
    set(rc_version "${CMAKE_PROJECT_VERSION}")
    set(rc_version_commas
        "${CMAKE_PROJECT_VERSION_MAJOR},${CMAKE_PROJECT_VERSION_MINOR},${CMAKE_PROJECT_VERSION_PATCH},0")
    set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
    configure_file("${windows_dir}/program.rc.in" "${rc_file}" @ONLY)
    target_sources(${name} PRIVATE "${rc_file}")
    # The resource script reads the icon, which platform/icon/ renders at build time.
    set_source_files_properties("${rc_file}" PROPERTIES OBJECT_DEPENDS "${rc_icon}")
    add_dependencies(${name} corvane_icon_files)
endfunction()

# Bundle properties and icon of a macOS program.
function(_corvane_add_bundle_resources name description)
    get_target_property(icns corvane_icon_files CORVANE_ICON_ICNS)
    get_filename_component(icns_name "${icns}" NAME)
    target_sources(${name} PRIVATE "${icns}")
    set_source_files_properties("${icns}" PROPERTIES
        GENERATED TRUE
        MACOSX_PACKAGE_LOCATION Resources
    )
    set_target_properties(${name} PROPERTIES
        MACOSX_BUNDLE_BUNDLE_NAME ${name}
        MACOSX_BUNDLE_GUI_IDENTIFIER ${CORVANE_BUNDLE_ID_PREFIX}.${name}
        MACOSX_BUNDLE_ICON_FILE ${icns_name}
        MACOSX_BUNDLE_INFO_STRING "${description}"
        MACOSX_BUNDLE_BUNDLE_VERSION ${CMAKE_PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${CMAKE_PROJECT_VERSION}
    )
    add_dependencies(${name} corvane_icon_files)
endfunction()
