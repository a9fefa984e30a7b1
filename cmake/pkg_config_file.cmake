# Writes ooxmlwriter.pc at install time, for the prefix being installed into
# (cmake --install --prefix, or the packages' /usr): the file names the
# installed folders plainly, -I/usr/include rather than a path climbing out of
# the pkgconfig folder, so that a run path taken from it is a plain path too.
# Expects OOXMLWRITER_PC_IN, OOXMLWRITER_PC_OUT, PROJECT_VERSION and the
# relative or absolute CMAKE_INSTALL_LIBDIR / CMAKE_INSTALL_INCLUDEDIR.
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(OOXMLWRITER_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(OOXMLWRITER_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file("${OOXMLWRITER_PC_IN}" "${OOXMLWRITER_PC_OUT}" @ONLY)
