# The headless programs run without SDL: zembrolt-sim, the soak, the shot
# search, the benchmarks and the game's and the host's own tests load no SDL
# library at all (ldd lists every library a program loads, its libraries'
# included).
set(ZEMBROLT_NO_SDL_PROGRAMS $<TARGET_FILE:zembrolt-sim>
                             $<TARGET_FILE:zembrolt_game_tests>
                             $<TARGET_FILE:zembrolt_host_tests>)
if(ZEMBROLT_BUILD_SOAK)
  list(APPEND ZEMBROLT_NO_SDL_PROGRAMS $<TARGET_FILE:zembrolt-soak>)
endif()
if(ZEMBROLT_BUILD_SHOTSEARCH)
  list(APPEND ZEMBROLT_NO_SDL_PROGRAMS $<TARGET_FILE:shotsearch>)
endif()
if(ZEMBROLT_WITH_BENCH)
  list(APPEND ZEMBROLT_NO_SDL_PROGRAMS $<TARGET_FILE:zembrolt_bench>)
endif()
string(REPLACE ";" "|" ZEMBROLT_NO_SDL_PROGRAMS "${ZEMBROLT_NO_SDL_PROGRAMS}")
add_test(NAME headless_programs_load_no_sdl
         COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${ZEMBROLT_NO_SDL_PROGRAMS}"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/no_sdl_links.script)
set_tests_properties(headless_programs_load_no_sdl PROPERTIES TIMEOUT 60
                                                              LABELS "build")
