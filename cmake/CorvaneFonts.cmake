# The fonts built into the programs, looked up at configure time in the usual font folders or
# in a folder named by a cache variable. Nothing is downloaded: each face comes from a Debian
# package, which the message names when the face is missing. What is missing is left in
# CORVANE_FONTS_ERROR for the top-level list to stop on, so that the message stands alone
# without a trace of the functions and includes that found it.
set(CORVANE_FONTS_ERROR "")

set(CORVANE_TAHOMA_DIR "" CACHE PATH
    "Folder with tahoma.ttf and tahomabd.ttf to build in (Debian package fonts-wine)")
set(CORVANE_SERIF_DIR "" CACHE PATH
    "Folder with DejaVuSerif.ttf to build in (Debian package fonts-dejavu-core)")

# Wine's Tahoma only, as packaged by Debian, Homebrew or a local install: the Tahoma that ships
# with Windows and macOS may not be copied into a program, so their font folders are left out.
set(_corvane_tahoma_dirs
    /usr/share/wine/fonts
    /usr/local/share/wine/fonts
    /opt/homebrew/share/wine/fonts
    /usr/share/fonts/truetype/wine
)
set(_corvane_serif_dirs
    /usr/share/fonts/truetype/dejavu
    /usr/share/fonts/TTF
    /usr/share/fonts/dejavu
    /usr/local/share/fonts
    /usr/local/share/fonts/dejavu
    /opt/homebrew/share/fonts
    /Library/Fonts
    "$ENV{HOME}/Library/Fonts"
    "$ENV{WINDIR}/Fonts"
    "$ENV{LOCALAPPDATA}/Microsoft/Windows/Fonts"
)

# corvane_find_font(<out var> <file name> <folder cache variable> <what provides it> <folders>...)
# Sets <out var> to the font file, searched in the cache variable's folder first and then in the
# given folders; when none has it, sets CORVANE_FONTS_ERROR to a message naming the provider.
function(corvane_find_font out file dir_variable provider)
    if(CORVANE_FONTS_ERROR)
        return()
    endif()
    if(${dir_variable})
        set(search "${${dir_variable}}")
        set(where "${dir_variable}=${${dir_variable}}")
    else()
        set(search ${ARGN})
        list(JOIN search ", " where)
    endif()
    # Searched anew at every configure, so that changing the folder variable takes effect. The
    # faces are the build machine's files also in a cross build, whose search root is the
    # target's.
    find_file(found NAMES "${file}" PATHS ${search} NO_DEFAULT_PATH NO_CACHE
        NO_CMAKE_FIND_ROOT_PATH)
    if(NOT found)
        string(CONCAT error "The font ${file} is missing (looked in ${where}). Install "
            "${provider}, or set ${dir_variable} to a folder that holds ${file}.")
        set(CORVANE_FONTS_ERROR "${error}" PARENT_SCOPE)
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

corvane_find_font(CORVANE_TAHOMA_REGULAR tahoma.ttf CORVANE_TAHOMA_DIR
    "the Debian package fonts-wine" ${_corvane_tahoma_dirs})
corvane_find_font(CORVANE_TAHOMA_BOLD tahomabd.ttf CORVANE_TAHOMA_DIR
    "the Debian package fonts-wine" ${_corvane_tahoma_dirs})
corvane_find_font(CORVANE_SERIF DejaVuSerif.ttf CORVANE_SERIF_DIR
    "the Debian package fonts-dejavu-core" ${_corvane_serif_dirs})

# The Tahoma faces get the design's vertical metrics at build time (ui/fonts); the script needs
# a Python 3 with fontTools, which the python3 on the search path may lack (a virtual
# environment, say), so every python3 found is tried in turn.
function(_corvane_has_fonttools result candidate)
    execute_process(COMMAND "${candidate}" -c "import fontTools"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(CORVANE_FONTTOOLS_PYTHON NAMES python3 python
    VALIDATOR _corvane_has_fonttools
    DOC "Python 3 with fontTools, which writes the built-in fonts (Debian package python3-fonttools)")
# A path given on the command line skips the validator.
set(_corvane_python_ok FALSE)
if(CORVANE_FONTTOOLS_PYTHON)
    set(_corvane_python_ok TRUE)
    _corvane_has_fonttools(_corvane_python_ok "${CORVANE_FONTTOOLS_PYTHON}")
endif()
if(NOT _corvane_python_ok AND NOT CORVANE_FONTS_ERROR)
    string(CONCAT CORVANE_FONTS_ERROR "No Python 3 with fontTools was found (CORVANE_FONTTOOLS_PYTHON="
        "${CORVANE_FONTTOOLS_PYTHON}); the build needs one to write its fonts. Install the "
        "Debian package python3-fonttools, or set CORVANE_FONTTOOLS_PYTHON to a python3 that "
        "can import fontTools.")
endif()
