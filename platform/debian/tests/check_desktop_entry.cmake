# cmake -DVALIDATE=<desktop-file-validate> -DPROGRAM=<name> -DENTRY=<file> -P check_desktop_entry.cmake
# The desktop entry of one program is valid, starts that program and shows the shared icon
# under a default and a Russian name in the Education menu.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${VALIDATE}" "${ENTRY}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# Hints are suggestions only; errors and warnings count.
string(REGEX MATCHALL "[^\n]*(error|warning):[^\n]*" problems "${output}")
if(NOT result EQUAL 0 OR problems)
    message(FATAL_ERROR "${ENTRY} is not a valid desktop entry:\n${output}")
endif()

# Whole lines are matched in the text, with a newline in front of the first one: lists of
# lines would split at the entries' own ";".
file(READ "${ENTRY}" text)
set(text "\n${text}\n")
set(failures "")
function(expect_line regex what)
    if(NOT text MATCHES "\n${regex}\n")
        set(failures "${failures}\n  ${what}" PARENT_SCOPE)
    endif()
endfunction()

expect_line("Type=Application" "Type=Application")
expect_line("Exec=${PROGRAM}( [^\n]*)?" "Exec starting ${PROGRAM}")
expect_line("Icon=corvane" "Icon=corvane")
expect_line("Terminal=false" "Terminal=false")
expect_line("Name=[^\n]+" "a default Name")
expect_line("Name\\[ru\\]=[^\n]+" "a Russian Name[ru]")
expect_line("Comment=[^\n]+" "a Comment")
expect_line("Categories=([^\n]*;)?Education;[^\n]*" "the Education category")

if(failures)
    message(FATAL_ERROR "${ENTRY} lacks:${failures}")
endif()
