include(CMakePackageConfigHelpers)
install(TARGETS ooxmlwriter EXPORT ooxmlwriterTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/ooxmlwriter DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT ooxmlwriterTargets NAMESPACE ooxmlwriter::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ooxmlwriterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ooxmlwriterConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ooxmlwriterConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ooxmlwriterConfig.cmake
  ${PROJECT_BINARY_DIR}/ooxmlwriterConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ooxmlwriter)
configure_file(${PROJECT_SOURCE_DIR}/cmake/ooxmlwriter.pc.in ${PROJECT_BINARY_DIR}/ooxmlwriter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ooxmlwriter.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
