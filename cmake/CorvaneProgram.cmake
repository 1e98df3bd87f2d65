include(GNUInstallDirs)

if(WIN32)
    # The program resources (icon, manifest, version) are compiled from a resource script.
    enable_language(RC)
endif()

set(CORVANE_BUNDLE_ID_PREFIX "org.corvane" CACHE STRING
    "Reverse-domain prefix of the macOS bundle identifiers; the program name is appended")

# corvane_add_program(<name> <main source> <content library>)
# One quiz program: its main block and its content, linked with the window, the engine and the
# icon, together with its desktop entry, its install rules and the Windows and macOS program
# resources. The icon and the desktop entries live in packaging/, which the top-level list adds
# before any program; every program needs packaging/desktop/<name>.desktop.
function(corvane_add_program name main content)
    if(NOT TARGET corvane_icon_files)
        message(FATAL_ERROR "corvane_add_program(${name}): add_subdirectory(packaging) has to "
                            "come before the programs.")
    endif()
    set(packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
    set(desktop_entry "${packaging_dir}/desktop/${name}.desktop")
    if(NOT EXISTS "${desktop_entry}")
        message(FATAL_ERROR "corvane_add_program(${name}): the program has no desktop entry "
                            "${desktop_entry}.")
    endif()
    # The entry's default name describes the program on every platform.
    file(STRINGS "${desktop_entry}" description REGEX "^Name=" LIMIT_COUNT 1)
    string(REGEX REPLACE "^Name=" "" description "${description}")

    qt_add_executable(${name} ${main})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE TRUE MACOSX_BUNDLE TRUE)
    target_link_libraries(${name} PRIVATE ${content})
    if(UNIX AND NOT APPLE)
        # The programs link nothing of their own at run time: the installed file needs no
        # search path, so the one Qt's project setup would give it is left out.
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "")
    endif()

    if(WIN32)
        _corvane_add_windows_resources(${name} "${packaging_dir}" "${description}")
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
    endif()
endfunction()

# Icon, manifest and version resource of a Windows program.
function(_corvane_add_windows_resources name packaging_dir description)
    get_target_property(rc_icon corvane_icon_files CORVANE_ICON_ICO)
    set(manifest "${packaging_dir}/windows/corvane.manifest")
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

    set(rc_name ${name})
    set(rc_description "${description}")
    set(rc_product "${CMAKE_PROJECT_NAME}")
    set(rc_version "${CMAKE_PROJECT_VERSION}")
    set(rc_version_commas
        "${CMAKE_PROJECT_VERSION_MAJOR},${CMAKE_PROJECT_VERSION_MINOR},${CMAKE_PROJECT_VERSION_PATCH},0")
    set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
    configure_file("${packaging_dir}/windows/program.rc.in" "${rc_file}" @ONLY)
    target_sources(${name} PRIVATE "${rc_file}")
    # The resource script reads the icon, which packaging/ renders at build time.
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
