# valgrind memcheck of a whole course played through zembrolt-sim: no
# invalid access, no definite or indirect leak.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT ZEMBROLT_SANITIZE)
  add_test(NAME sim_course_under_valgrind
           COMMAND ${VALGRIND} --leak-check=full
                   --errors-for-leak-kinds=definite,indirect --error-exitcode=9
                   $<TARGET_FILE:zembrolt-sim>
                   ${CMAKE_SOURCE_DIR}/tests/scripts/course2_sink.txt)
  set_tests_properties(sim_course_under_valgrind PROPERTIES
    WORKING_DIRECTORY ${ZEMBROLT_ASSETS_DIR}
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 900 LABELS "runner;valgrind")
endif()
