# The browser build's tests. The page's pictures go through stb there: a
# native test holds them to libpng's pixels. The others (label web) use
# what scripts/web.sh builds in build-web/: the node runner against the
# native one, the game and the page around it in Debian's headless
# chromium, and the page's own rules under node.
find_package(Stb)
if(Stb_FOUND)
  add_executable(zembrolt_web_png_tests ${CMAKE_CURRENT_SOURCE_DIR}/web/stb_png_test.cpp
                                        ${CMAKE_SOURCE_DIR}/src/web/stb_png.cpp)
  target_include_directories(zembrolt_web_png_tests PRIVATE
    ${CMAKE_SOURCE_DIR}/src ${Stb_INCLUDE_DIR})
  target_link_libraries(zembrolt_web_png_tests PRIVATE zembrolt_screen
                        GTest::gtest GTest::gtest_main)
  target_precompile_headers(zembrolt_web_png_tests PRIVATE ${ZEMBROLT_TEST_PCH})
  target_compile_definitions(zembrolt_web_png_tests PRIVATE
    ZEMBROLT_ASSETS_DIR="${ZEMBROLT_ASSETS_DIR}"
    ZEMBROLT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME web_png_tests COMMAND zembrolt_web_png_tests)
  set_tests_properties(web_png_tests PROPERTIES LABELS "platform;web")
endif()

# The page's endless hole source, natively: it holds no browser calls.
add_executable(zembrolt_web_holes_tests ${CMAKE_CURRENT_SOURCE_DIR}/web/web_holes_test.cpp
                                        ${CMAKE_SOURCE_DIR}/src/web/web_holes.cpp)
target_include_directories(zembrolt_web_holes_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zembrolt_web_holes_tests PRIVATE zembrolt_host zembrolt_trace
                      GTest::gtest GTest::gtest_main)
add_test(NAME web_holes_tests COMMAND zembrolt_web_holes_tests)
set_tests_properties(web_holes_tests PROPERTIES LABELS "host;web")

# Not again under the sanitizers: the WebAssembly is the same either way.
if(ZEMBROLT_SANITIZE)
  return()
endif()
set(ZEMBROLT_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web CACHE PATH
    "Where scripts/web.sh builds the browser version")
foreach(name node_runner browser page page_rules endless_page)
  add_test(NAME web_${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/run.sh ${name}.test.mjs)
  set_tests_properties(web_${name} PROPERTIES
    LABELS web
    SKIP_RETURN_CODE 77
    TIMEOUT 900
    ENVIRONMENT "ZEMBROLT_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZEMBROLT_WEB_BUILD=${ZEMBROLT_WEB_BUILD};ZEMBROLT_SIM=$<TARGET_FILE:zembrolt-sim>")
endforeach()
