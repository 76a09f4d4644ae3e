# `cmake --install`: the game binary, its data folder, a launcher on PATH
# that tells the game where that folder is, a desktop entry and its icons.
install(TARGETS zembrolt RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zembrolt)
install(DIRECTORY ${ZEMBROLT_ASSETS_DIR}/images ${ZEMBROLT_ASSETS_DIR}/balls
                  ${ZEMBROLT_ASSETS_DIR}/sounds
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zembrolt)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zembrolt.in
               ${CMAKE_BINARY_DIR}/launcher/zembrolt @ONLY)
# Debian keeps games in games/; bin/ holds a link so `zembrolt` is found on
# every PATH.
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/zembrolt DESTINATION games)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher/bin)
file(CREATE_LINK ../games/zembrolt ${CMAKE_BINARY_DIR}/launcher/bin/zembrolt
     SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/bin/
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zembrolt.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
