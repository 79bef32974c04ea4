# `make package` (the `package` target): a Debian package of everything `cmake --install`
# installs, under /usr. Its dependencies are computed from the binaries by dpkg-shlibdeps.
set(TAVORIN_PACKAGE_MAINTAINER "Tavorin developers <maintainers@tavorin.invalid>"
    CACHE STRING "Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR "the Tavorin developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVORIN_PACKAGE_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVORIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# tavorin-cli --open starts the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(TAVORIN_BUILD_APP)
    string(CONCAT contents "the desktop program, tavorin, and the command-line tool\n"
                           "for batch use, tavorin-cli, with their manual pages and an example tree.")
else()
    string(CONCAT contents "the command-line tool for batch use, tavorin-cli, with its\n"
                           "manual page and an example tree.")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "turn GEDCOM genealogy files into a static family-tree web site
Tavorin imports one or more GEDCOM files (ASCII, ANSI, ISO 8859-1, ANSEL,
UTF-8, UTF-16 or UTF-32) into one family tree and writes it as linked HTML 4.01
pages: a surname list, a paged index of people, pages of people with their
families and events, ancestor and descendant charts, notes pages and an
optional text index.

This package holds ${contents}
Licence: GPL-3.0-or-later.")

include(CPack)
