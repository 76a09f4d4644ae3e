if(NOT TARGET zembrolt-soak)
  return()
endif()
# Short versions of the soak and the fuzzer; the long ones are run by hand
# (see README.md). Under the sanitizers drawing is many times slower, so the
# long stretches there run the game logic without drawing.
if(ZEMBROLT_SANITIZE)
  set(ZEMBROLT_SOAK_ARGS --ticks 11000 --logic-only)
  set(ZEMBROLT_FUZZ_DRAW_TICKS 2000)
else()
  set(ZEMBROLT_SOAK_ARGS --ticks 11000)
  set(ZEMBROLT_FUZZ_DRAW_TICKS 15000)
endif()
add_test(NAME soak_short COMMAND zembrolt-soak ${ZEMBROLT_SOAK_ARGS})
add_test(NAME fuzz_short_drawn
         COMMAND zembrolt-soak --fuzz --ticks ${ZEMBROLT_FUZZ_DRAW_TICKS} --seed 1)
add_test(NAME fuzz_short_logic
         COMMAND zembrolt-soak --fuzz --logic-only --ticks 40000 --seed 2)
set_tests_properties(soak_short fuzz_short_drawn fuzz_short_logic PROPERTIES
  WORKING_DIRECTORY ${ZEMBROLT_ASSETS_DIR}
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
  TIMEOUT 900 LABELS soak)
