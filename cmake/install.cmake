include(CMakePackageConfigHelpers)
# Three install components, one per Debian package (tools/make-debs): the
# shared library (runtime), what a host builds against (development), and the
# command-line tools (tools/CMakeLists.txt).
install(TARGETS ooxmlwriter EXPORT ooxmlwriterTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(DIRECTORY include/ooxmlwriter DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(FILES ${OOXMLWRITER_GENERATED_INCLUDE}/ooxmlwriter/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ooxmlwriter COMPONENT development)
install(EXPORT ooxmlwriterTargets NAMESPACE ooxmlwriter::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ooxmlwriterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ooxmlwriterConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ooxmlwriterConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ooxmlwriterConfig.cmake
  ${PROJECT_BINARY_DIR}/ooxmlwriterConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter COMPONENT development)
# The pkg-config file names the installed folders as they are: a prefix of
# /usr gives -I/usr/include (which pkg-config leaves out as a system folder)
# and a library folder that a program's run path can hold as it stands.
# The build tree's copy is for the configured prefix (the tests read its
# version); the installed one is written anew for the prefix installed into.
set(OOXMLWRITER_PC_IN ${PROJECT_SOURCE_DIR}/cmake/ooxmlwriter.pc.in)
set(OOXMLWRITER_PC_OUT ${PROJECT_BINARY_DIR}/ooxmlwriter.pc)
include(${PROJECT_SOURCE_DIR}/cmake/pkg_config_file.cmake)
install(CODE "
  set(OOXMLWRITER_PC_IN \"${PROJECT_SOURCE_DIR}/cmake/ooxmlwriter.pc.in\")
  set(OOXMLWRITER_PC_OUT \"${PROJECT_BINARY_DIR}/pkgconfig-install/ooxmlwriter.pc\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/pkg_config_file.cmake\")" COMPONENT development)
install(FILES ${PROJECT_BINARY_DIR}/pkgconfig-install/ooxmlwriter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# The documentation, laid out as in the source tree so that the README's
# links hold. The development files carry the README, docs/ and the example
# host; the tools carry the script format and the example scripts with their
# pictures. A plain install puts both into share/doc/ooxmlwriter; each
# Debian package has a folder of its own, /usr/share/doc/PACKAGE. The man
# page and ooxml-replay --help name these folders (tools/CMakeLists.txt).
if(OOXMLWRITER_DEB_PACKAGES)
  set(OOXMLWRITER_DEV_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/libooxmlwriter-dev)
  set(OOXMLWRITER_TOOLS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/ooxmlwriter-tools)
else()
  set(OOXMLWRITER_DEV_DOCDIR ${CMAKE_INSTALL_DOCDIR})
  set(OOXMLWRITER_TOOLS_DOCDIR ${CMAKE_INSTALL_DOCDIR})
endif()
file(GLOB OOXMLWRITER_DOCS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES README.md NEWS.md DESTINATION ${OOXMLWRITER_DEV_DOCDIR} COMPONENT development)
install(FILES ${OOXMLWRITER_DOCS} DESTINATION ${OOXMLWRITER_DEV_DOCDIR}/docs COMPONENT development)
install(FILES examples/host/memo_host.cpp DESTINATION ${OOXMLWRITER_DEV_DOCDIR}/examples/host
  COMPONENT development)
file(GLOB OOXMLWRITER_EXAMPLES ${PROJECT_SOURCE_DIR}/examples/*.jsonl ${PROJECT_SOURCE_DIR}/examples/*.png)
install(FILES docs/script-format.md DESTINATION ${OOXMLWRITER_TOOLS_DOCDIR}/docs COMPONENT tools)
install(FILES ${OOXMLWRITER_EXAMPLES} DESTINATION ${OOXMLWRITER_TOOLS_DOCDIR}/examples COMPONENT tools)
