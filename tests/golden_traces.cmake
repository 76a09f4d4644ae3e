# Golden traces: the SHA-256 of zembrolt-sim's trace of every replay script
# in tests/scripts/ is committed in tests/scripts/golden.sha256, so any
# change to the physics, however small, fails here. After a deliberate
# change, rewrite the hashes with:
#   cmake -DSIM=<build>/tools/sim/zembrolt-sim -DSOURCE=<repo> -DUPDATE=ON
#         -P tests/golden_traces.script
add_test(NAME golden_traces
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:zembrolt-sim>
                 -DSOURCE=${CMAKE_SOURCE_DIR}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/golden
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/golden_traces.script)
set_tests_properties(golden_traces PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
  TIMEOUT 600 LABELS runner)
