# CPack settings. One Debian package, "corvane", holds both programs; its Depends line comes
# from dpkg-shlibdeps, so it names exactly the Qt runtime libraries the programs link (the font
# and the icon are built into the programs).
#
#   CORVANE_MAINTAINER="Name <mail address>" ./quiz package   (writes build/package/*.deb)

# Whoever builds the package maintains it: there is no default, and cpack refuses to make a
# package without one (package_checks.cmake).
set(CORVANE_MAINTAINER "" CACHE STRING
    "Maintainer named in the Debian package, as \"Name <mail address>\"")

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
set(CPACK_PACKAGE_CONTACT "${CORVANE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Directories CPack makes itself get the usual modes whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/package_checks.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/package_changelog.cmake")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/out/" "/\\\\.cache/")

include(CPack)
