# CPack settings. One Debian package, "corvane", holds both programs; its Depends line comes
# from dpkg-shlibdeps, so it names exactly the Qt runtime libraries the programs link (the font
# and the icon are built into the programs).
#
#   cmake --build build/release && cpack --config build/release/CPackConfig.cmake -B out

set(CORVANE_PACKAGE_MAINTAINER "corvane maintainers <corvane@localhost>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR corvane)
set(CPACK_PACKAGE_VERSION "${CMAKE_PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_DESCRIPTION}")
# Debian shows the long description as it stands, so it is wrapped here.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Two self-check quizzes for a school informatics lesson on algorithms and\n"
    "instructions, with a Russian interface: the flowchart quiz (corvane1) and the\n"
    "definition quiz (corvane2). Each opens one window with numbered question\n"
    "pages. Answers are checked as they are typed, and the window shows the grade\n"
    "and the time left.")
set(CPACK_PACKAGE_CONTACT "${CORVANE_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/out/" "/\\\\.cache/")

include(CPack)
