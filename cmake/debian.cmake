# Debian packages of the three install components (tools/make-debs): the
# shared library under its SONAME's name, what a host builds against, and
# the tools. Configured with the install prefix /usr, so that the library
# goes into the multiarch folder.
set(OOXMLWRITER_DEB_MAINTAINER "The ooxmlwriter authors <maintainers@ooxmlwriter.org>" CACHE STRING
  "Maintainer field of the Debian packages")
set(OOXMLWRITER_DEB_RELEASE 1)
set(OOXMLWRITER_DEB_VERSION "${PROJECT_VERSION}-${OOXMLWRITER_DEB_RELEASE}")
set(OOXMLWRITER_DEB_RUNTIME "libooxmlwriter${PROJECT_VERSION_MAJOR}")

# Every package carries its copyright and changelog files in
# /usr/share/doc/PACKAGE; the changelog and the man page go compressed.
set(OOXMLWRITER_DEB_FILES ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${OOXMLWRITER_DEB_FILES})
execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/tools/debian/changelog
  OUTPUT_FILE ${OOXMLWRITER_DEB_FILES}/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
foreach(component_package runtime:${OOXMLWRITER_DEB_RUNTIME} development:libooxmlwriter-dev
                          tools:ooxmlwriter-tools)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${PROJECT_SOURCE_DIR}/tools/debian/copyright ${OOXMLWRITER_DEB_FILES}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ooxmlwriter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${OOXMLWRITER_DEB_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${OOXMLWRITER_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OOXMLWRITER_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the tools' library in the build tree; the tools'
# dependency on its package is given below, as that of the -dev package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${OOXMLWRITER_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The shlibs and symbols files tell the packages built against the library
# which package version they need (the symbols file per exported call: the
# version that brought it); the trigger runs ldconfig once per dpkg run, so
# the maintainer scripts CPack writes for a library under /usr/lib, which
# only call ldconfig, are left out by tools/make-debs.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/tools/debian/triggers
  ${PROJECT_SOURCE_DIR}/tools/debian/symbols)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "writes WordprocessingML (.docx) documents from layout calls\n\
A shared library that a document-conversion host loads to write .docx\n\
documents: the host replays a laid-out document through its exported calls,\n\
and the library writes the parts of a WordprocessingML package into a file\n\
or a memory block.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libooxmlwriter-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_ARCHITECTURE_DEPENDENT ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${OOXMLWRITER_DEB_RUNTIME} (= ${OOXMLWRITER_DEB_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "writes WordprocessingML (.docx) documents - development files\n\
The public header, the CMake package (find_package(ooxmlwriter)) and the\n\
pkg-config file of the ooxmlwriter library, with its documentation and an\n\
example host program.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ooxmlwriter-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION text)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${OOXMLWRITER_DEB_RUNTIME} (= ${OOXMLWRITER_DEB_VERSION})")
set(CPACK_COMPONENT_TOOLS_DESCRIPTION
  "writes WordprocessingML (.docx) documents - command-line tools\n\
ooxml-replay replays a layout script (JSON Lines, one call of the\n\
ooxmlwriter library a line) and writes the .docx package it generates.\n\
The script format and example scripts come with it.")

include(CPack)
