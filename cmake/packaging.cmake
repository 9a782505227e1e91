# The Debian package, made by CPack from what the install rules put in place.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${CHEMTOOLS_MAINTAINER})
set(CPACK_PACKAGE_CONTACT ${CHEMTOOLS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
    "boilcalc finds the boiling temperature of a substance at a given pressure from the vapour-pressure equation ln p = -A/T + B ln T + C. compconv converts a mixture's composition between mole fractions and weight percent with an element table kept in file1.txt and file2.txt. Both converse in Korean on the console.")
# The package installs where the programs were built to look (compconv names the sample
# table's folder): the release preset builds for /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHEMTOOLS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time dependencies are what dpkg-shlibdeps finds the binaries really need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
