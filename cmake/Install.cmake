# What `cmake --install` gives: the header, the library, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/korvelin)

install(TARGETS korvelin EXPORT korvelin)
install(FILES include/korvelin.h TYPE INCLUDE)
install(DIRECTORY java/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvelin/java)

install(EXPORT korvelin NAMESPACE korvelin:: FILE korvelin-config.cmake DESTINATION ${package_folder})
write_basic_package_version_file(korvelin-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/korvelin-config-version.cmake DESTINATION ${package_folder})

# Relative to the file itself, so that it holds under any --prefix.
file(RELATIVE_PATH prefix_from_pkgconfig /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/korvelin.pc.in korvelin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korvelin.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
