# The real-window end-to-end test: needs Xvfb, openbox, xdotool, x11-utils,
# wmctrl and ImageMagick, which scripts/test.sh installs.
if(ZEMBROLT_SANITIZE)
  set(ZEMBROLT_MENU_CPU_LIMIT 100)
else()
  set(ZEMBROLT_MENU_CPU_LIMIT 15)
endif()
add_test(NAME window_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_e2e.sh
                 $<TARGET_FILE:zembrolt> ${ZEMBROLT_ASSETS_DIR}
                 ${ZEMBROLT_MENU_CPU_LIMIT})
# The window tests wait on the game's real time far more than they use the
# processor, so they run beside the others; a high cost starts them first.
set_tests_properties(window_end_to_end PROPERTIES TIMEOUT 240 COST 1000
                     LABELS window)

# A pad session through SDL's own input path (a virtual pad), kept by the
# game's recorder for the replay test below.
set(ZEMBROLT_PAD_RECORDING ${CMAKE_CURRENT_BINARY_DIR}/pad-session.txt)
add_test(NAME pad_session_recorded
         COMMAND zembrolt_platform_tests
           --gtest_filter=GamepadTest.APadSessionsRecordingReplaysToTheSameState)
set_tests_properties(pad_session_recorded PROPERTIES
  WORKING_DIRECTORY ${ZEMBROLT_ASSETS_DIR}
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ZEMBROLT_PAD_RECORDING=${ZEMBROLT_PAD_RECORDING}"
  FIXTURES_SETUP pad_recording LABELS window)

# A game recorded in the window, and the pad session's recording, each
# replayed headless and in the window.
add_test(NAME replay_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/replay_e2e.sh
                 $<TARGET_FILE:zembrolt> $<TARGET_FILE:zembrolt-sim>
                 ${ZEMBROLT_ASSETS_DIR} ${ZEMBROLT_PAD_RECORDING})
set_tests_properties(replay_end_to_end PROPERTIES TIMEOUT 400 COST 2000
                     LABELS window FIXTURES_REQUIRED pad_recording)

# The window on a 2560x1440 screen: whole-multiple size, scaling, clicks
# through it, and the remembered settings.
add_test(NAME window_fit_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_fit_e2e.sh
                 $<TARGET_FILE:zembrolt> $<TARGET_FILE:zembrolt-sim>
                 ${ZEMBROLT_ASSETS_DIR})
set_tests_properties(window_fit_end_to_end PROPERTIES TIMEOUT 300 COST 1000
                     LABELS window)

# Screens from 800x600 to 7680x4320: whole multiples, sharp scaling, whole
# pixels only, clicks through each.
add_test(NAME window_screens_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_screens_e2e.sh
                 $<TARGET_FILE:zembrolt> $<TARGET_FILE:zembrolt-sim>
                 ${ZEMBROLT_ASSETS_DIR})
set_tests_properties(window_screens_end_to_end PROPERTIES TIMEOUT 600
                     COST 1000 LABELS window)

# The settings file as a FIFO, mute, quick F presses, --scale past the
# screen, the error box ended by a signal.
add_test(NAME window_settings_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_settings_e2e.sh
                 $<TARGET_FILE:zembrolt> ${ZEMBROLT_ASSETS_DIR})
set_tests_properties(window_settings_end_to_end PROPERTIES TIMEOUT 300
                     COST 1000 LABELS window)

# Endless through the real window: the saved progress, the fourth option
# hovered and clicked, a damaged progress file.
add_test(NAME endless_end_to_end
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/endless_e2e.sh
                 $<TARGET_FILE:zembrolt> $<TARGET_FILE:zembrolt-sim>
                 ${ZEMBROLT_ASSETS_DIR})
set_tests_properties(endless_end_to_end PROPERTIES TIMEOUT 300 COST 1000
                     LABELS window)
