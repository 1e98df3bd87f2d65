# The tools the build runs (the icon tool, the flowchart's bitmap tool) must run on the build
# machine. A native build makes them and writes CorvaneHostTools.cmake into its build tree; a
# cross build imports them from that file under the same target names, so the commands that
# run them read the same in both builds. ./quiz windows makes the native build in
# build/windows-host.
set(CORVANE_HOST_TOOL_TARGETS corvane_icon_tool corvane_flowchart_bitmap)

if(CMAKE_CROSSCOMPILING)
    set(CORVANE_HOST_TOOLS "" CACHE FILEPATH
        "CorvaneHostTools.cmake of a native build of this source, whose tools the build runs")
    if(NOT EXISTS "${CORVANE_HOST_TOOLS}")
        message(FATAL_ERROR "A cross build runs the build-time tools of a native build: build "
            "them with `cmake --preset windows-host && cmake --build --preset windows-host` "
            "(./quiz windows does) and set CORVANE_HOST_TOOLS to its CorvaneHostTools.cmake "
            "(now \"${CORVANE_HOST_TOOLS}\").")
    endif()
    include("${CORVANE_HOST_TOOLS}")
endif()

# Called once every tool is defined.
function(corvane_export_host_tools)
    if(NOT CMAKE_CROSSCOMPILING)
        export(TARGETS ${CORVANE_HOST_TOOL_TARGETS}
            FILE "${CMAKE_BINARY_DIR}/CorvaneHostTools.cmake")
    endif()
endfunction()
