# The files made from the release's facts (metainfo, man page, changelog)
# and the Debian package: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr.
include(release)

execute_process(COMMAND date -u -R -d "${ZEMBROLT_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ZEMBROLT_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(zembrolt_meta ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zembrolt.metainfo.xml.in
               ${zembrolt_meta}/${ZEMBROLT_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zembrolt.6.in
               ${zembrolt_meta}/zembrolt.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in
               ${zembrolt_meta}/changelog @ONLY)

# Debian wants manuals and changelogs compressed, without a time stamp.
set(zembrolt_gzipped "")
foreach(f zembrolt.6 changelog)
  add_custom_command(OUTPUT ${zembrolt_meta}/${f}.gz
    COMMAND gzip -9 -n -f -k ${zembrolt_meta}/${f}
    DEPENDS ${zembrolt_meta}/${f} VERBATIM)
  list(APPEND zembrolt_gzipped ${zembrolt_meta}/${f}.gz)
endforeach()
add_custom_target(zembrolt-docs DEPENDS ${zembrolt_gzipped})
# `cmake --install` after building just the game still finds them.
add_dependencies(zembrolt zembrolt-docs)

install(FILES ${zembrolt_meta}/${ZEMBROLT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${zembrolt_meta}/zembrolt.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${zembrolt_meta}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zembrolt)
set(CPACK_PACKAGE_VENDOR "Zembrolt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view physics mini-golf game")
set(CPACK_PACKAGE_DESCRIPTION
    "Aim, set the power and strike: the ball flies under gravity and air
friction, bounces off boxes, walls and slopes, rolls to rest and ends the
course in the hole. Five courses in a row (ice, rock and pipes, city, moon
and desert) with music for every screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZEMBROLT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
