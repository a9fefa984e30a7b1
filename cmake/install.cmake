include(CMakePackageConfigHelpers)
# Three install components, one per Debian package (tools/make-debs): the
# shared library (runtime), what a host builds against (development), and the
# command-line tools (tools/CMakeLists.txt).
install(TARGETS ooxmlwriter EXPORT ooxmlwriterTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(DIRECTORY include/ooxmlwriter DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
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
# The pkg-config file finds its prefix from its own folder, so that an
# installed tree can be moved (or unpacked somewhere else) as a whole; the
# way up depends on how deep the library folder is (lib, lib/<multiarch>).
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(OOXMLWRITER_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH OOXMLWRITER_PC_UP "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" OOXMLWRITER_PC_UP "${OOXMLWRITER_PC_UP}")
  set(OOXMLWRITER_PC_PREFIX "\${pcfiledir}/${OOXMLWRITER_PC_UP}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/ooxmlwriter.pc.in ${PROJECT_BINARY_DIR}/ooxmlwriter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ooxmlwriter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# The documentation, laid out as in the source tree so that the README's
# links hold: share/doc/ooxmlwriter/README.md and docs/.
file(GLOB OOXMLWRITER_DOCS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)
install(FILES ${OOXMLWRITER_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT development)
