# corvane_add_program(<name> <main source> <content library>)
# One quiz program: its main block and its content, linked with the window, the engine and the
# icon (packaging/, which the top-level list adds before any program).
function(corvane_add_program name main content)
    qt_add_executable(${name} ${main})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE TRUE MACOSX_BUNDLE TRUE)
    target_link_libraries(${name} PRIVATE ${content} corvane::icon)
endfunction()
