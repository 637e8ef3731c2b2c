# `cmake --install`: the game in a Filesystem Hierarchy Standard layout under any prefix. The
# binary finds its assets from its own folder, so an install runs from wherever it is started.

include(GNUInstallDirs)

set(GB_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/gatebreak/assets)
install(TARGETS gatebreak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build's asset tree is also CMake's build folder for assets/: its own files stay behind.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${GB_INSTALL_ASSETS_DIR}
        PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/gatebreak.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/ui/screens/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME gatebreak.svg)
install(FILES ${CMAKE_BINARY_DIR}/assets/art/ui/screens/app_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME gatebreak.png)
