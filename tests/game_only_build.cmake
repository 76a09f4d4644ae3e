# A player's configure: as if none of the test, benchmark and asset
# generator packages were installed, the game still configures and the
# configure says in one line what it left out. scripts/test.sh builds and
# packages the game from such a configure too.
if(NOT ZEMBROLT_SANITIZE)
  add_test(NAME game_configures_without_test_packages
           COMMAND ${CMAKE_COMMAND}
             -DSOURCE=${CMAKE_SOURCE_DIR}
             -DWORK=${CMAKE_CURRENT_BINARY_DIR}/game-only
             -P ${CMAKE_CURRENT_SOURCE_DIR}/game_only_build.script)
  set_tests_properties(game_configures_without_test_packages PROPERTIES
    TIMEOUT 300 LABELS "build")
endif()
