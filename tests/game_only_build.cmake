# A player's build: configured as if none of the test, benchmark and asset
# generator packages were installed, the game still configures, builds and
# installs, and the configure says in one line what it left out.
if(NOT ZEMBROLT_SANITIZE)
  add_test(NAME game_builds_without_test_packages
           COMMAND ${CMAKE_COMMAND}
             -DSOURCE=${CMAKE_SOURCE_DIR}
             -DWORK=${CMAKE_CURRENT_BINARY_DIR}/game-only
             -P ${CMAKE_CURRENT_SOURCE_DIR}/game_only_build.script)
  set_tests_properties(game_builds_without_test_packages PROPERTIES
    TIMEOUT 900 LABELS "build")
endif()
