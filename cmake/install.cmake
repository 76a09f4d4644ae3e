# `cmake --install`: the game binary, its data folder, a launcher on PATH
# that starts it from that folder, a desktop entry and an icon.
install(TARGETS zembrolt RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zembrolt)
install(DIRECTORY ${ZEMBROLT_ASSETS_DIR}/images ${ZEMBROLT_ASSETS_DIR}/balls
                  ${ZEMBROLT_ASSETS_DIR}/sounds
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zembrolt)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zembrolt.in
               ${CMAKE_BINARY_DIR}/launcher/zembrolt @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/zembrolt
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zembrolt.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zembrolt.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
