# Short versions of the soak and the fuzzer; the long ones are run by hand
# (see README.md).
add_test(NAME soak_short COMMAND zembrolt-soak --ticks 12000)
add_test(NAME fuzz_short_seed1 COMMAND zembrolt-soak --fuzz --ticks 30000 --seed 1)
add_test(NAME fuzz_short_seed2 COMMAND zembrolt-soak --fuzz --logic-only --ticks 60000 --seed 2)
set_tests_properties(soak_short fuzz_short_seed1 fuzz_short_seed2 PROPERTIES
  WORKING_DIRECTORY ${ZEMBROLT_ASSETS_DIR}
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
  TIMEOUT 900)
