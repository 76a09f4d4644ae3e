# The Windows build (scripts/windows.sh) under wine, checked against this
# build's native runner. Skipped, with one line, when the Windows build or
# wine is absent; ZEMBROLT_WINDOWS_DIR names another unpacked zip folder.
# The sanitizer build's runner is no more a reference than the plain one's.
if(ZEMBROLT_SANITIZE)
  return()
endif()
set(ZEMBROLT_WINDOWS_DIR
    ${CMAKE_SOURCE_DIR}/build-windows/zembrolt-${PROJECT_VERSION}-windows-x64
    CACHE PATH "The unpacked Windows zip the windows tests run")

add_test(NAME windows_runner
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/runner_windows.sh
                 $<TARGET_FILE:zembrolt-sim> $<TARGET_FILE:zembrolt>
                 ${ZEMBROLT_WINDOWS_DIR}
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(windows_runner PROPERTIES TIMEOUT 600 COST 500
                     LABELS windows SKIP_RETURN_CODE 77 FIXTURES_REQUIRED wine
                     RESOURCE_LOCK wine)

# Waits on wine and the X server more than it computes, like the window
# tests.
add_test(NAME windows_window
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/window_windows.sh
                 $<TARGET_FILE:zembrolt-sim> ${ZEMBROLT_WINDOWS_DIR}
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(windows_window PROPERTIES TIMEOUT 600 COST 1000
                     LABELS "windows;window" SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED wine RESOURCE_LOCK wine)

# Wine's server and its device services outlive the programs: ended once
# both tests are done, however they ended.
add_test(NAME windows_wine_stop
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/stop_wine.sh
                 ${ZEMBROLT_WINDOWS_DIR})
set_tests_properties(windows_wine_stop PROPERTIES TIMEOUT 60
                     LABELS "windows;window" SKIP_RETURN_CODE 77
                     FIXTURES_CLEANUP wine)
