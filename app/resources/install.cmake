# Installs the program as a desktop program and packs it as a Debian package.
# The help file goes among the program's data, where the help viewer looks
# after the program's own folder: <bin>/../share/vektra/vektra.hlp; the
# lessons beside it, in lessons/.
include(GNUInstallDirs)

set(vektra_resources_dir ${CMAKE_CURRENT_LIST_DIR})
install(TARGETS vektra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The real window's module, in the folder the program looks in.
if(TARGET vektra-sdl)
  install(TARGETS vektra-sdl LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vektra)
endif()
install(FILES ${vektra_resources_dir}/vektra.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/vektra)
file(GLOB vektra_lesson_files CONFIGURE_DEPENDS ${vektra_resources_dir}/lessons/*.lesson)
install(FILES ${vektra_lesson_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/vektra/lessons)
install(FILES ${vektra_resources_dir}/vektra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Made once from icons/IKONI.txt; the transparent corners are white.
install(FILES ${vektra_resources_dir}/vektra.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vektra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VEKTRA team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Makes linear mappings visible (a teaching program, in Finnish)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Place figures (a cube, an ellipse, a parabola, spirals, a triangle, a cottage,\n"
       "free lines) in the source picture, set a 2x2, 3x3 or 4x4 mapping matrix or\n"
       "build one from rotations, translations and shears, and see the image of every\n"
       "figure, turnable in three dimensions. The interface and the help are in Finnish.")
# The installed program needs no symbol table.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VEKTRA team")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are opened by name at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
