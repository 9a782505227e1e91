# The packages, made by CPack from what the install rules put in place: a Debian package
# on Linux, a ZIP on Windows.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the chemtools developers")
set(CPACK_PACKAGE_CONTACT ${CHEMTOOLS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  # One top folder, chemtools-1.1.0-win64, that holds everything side by side.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB)
# The extended description, in lines that fit a Debian control file.
set(CPACK_PACKAGE_DESCRIPTION [=[boilcalc finds the boiling temperature of a substance at a given pressure
from a vapour-pressure equation. It takes the equation as handbooks print
it (ln p = -A/T + B ln T + C, log10, Antoine or DIPPR 101; the pressure in
atm, Pa, bar, Torr, mmHg or psi; the temperature in K or degrees Celsius)
and also writes a boiling curve over a range of pressures.
.
compconv converts a mixture's composition between mole fractions and
weight percent. Components are chemical formulas (SiO2, CuSO4*5H2O);
the element table is read from file1.txt (symbols) and file2.txt
(atomic weights), or is the built-in standard atomic weights
(--standard); whole CSV or TSV sheets convert in one call. A sample
table is included.
.
Both programs converse in Korean on the console and take command-line
arguments for scripts.]=])
# The package installs where the programs were built to look (compconv names the sample
# table's folder): the release preset builds for /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHEMTOOLS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time dependencies are what dpkg-shlibdeps finds the binaries really need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
