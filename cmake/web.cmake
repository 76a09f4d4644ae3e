# The browser build, configured with Debian's emscripten (scripts/web.sh):
# the same game, software screen, session and runner code as the desktop,
# with no SDL and no libpng (stb decodes and saves the pictures).
#   zembrolt-sim.mjs  the headless runner under node, run from the data
#                     folder with the native runner's command line;
#   site/             the page: index.html, its scripts, the game's
#                     WebAssembly, its pictures (packed in zembrolt.data),
#                     its sounds, icons, web manifest and service worker;
#   zembrolt-web-<version>.zip  the site as one file.
set(src ${CMAKE_SOURCE_DIR}/src)
set(ZEMBROLT_WEB_SITE ${CMAKE_BINARY_DIR}/site)

# Emscripten's sysroot leaves /usr/include out; stb's headers come in alone.
find_path(ZEMBROLT_STB_DIR stb/stb_image.h PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZEMBROLT_STB_DIR)
  message(FATAL_ERROR "stb/stb_image.h not found (Debian: libstb-dev)")
endif()
set(stb_root ${CMAKE_BINARY_DIR}/stb_include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK ${ZEMBROLT_STB_DIR}/stb ${stb_root}/stb SYMBOLIC)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# compat.h fills in what this libc++ lacks.
add_compile_options(-include ${src}/web/compat.h)
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# The native floors, the same lists (src/floors.cmake); the pictures
# through stb instead of libpng.
include(${src}/floors.cmake)
target_sources(zembrolt_screen PRIVATE ${src}/web/png_files.cpp
                                       ${src}/web/stb_png.cpp)
target_include_directories(zembrolt_screen PRIVATE ${stb_root})

# The runner under node: its files are the machine's (NODERAWFS), the
# WebAssembly sits inside the script, and an ES module prefix gives it
# require and __dirname.
set(sim ${CMAKE_SOURCE_DIR}/tools/sim)
add_executable(zembrolt-sim-node ${sim}/main.cpp ${sim}/outputs.cpp
                                 ${sim}/stop_signals_posix.cpp
                                 ${sim}/sim_script.cpp)
target_include_directories(zembrolt-sim-node PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(zembrolt-sim-node PRIVATE zembrolt_screen zembrolt_sound
                      zembrolt_host zembrolt_trace)
target_compile_definitions(zembrolt-sim-node PRIVATE
  ZEMBROLT_VERSION="${PROJECT_VERSION}")
target_link_options(zembrolt-sim-node PRIVATE -sENVIRONMENT=node
  -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
add_custom_command(TARGET zembrolt-sim-node POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPREFIX=${src}/web/node_module_prefix.js
          -DBODY=$<TARGET_FILE:zembrolt-sim-node>
          -DOUT=${CMAKE_BINARY_DIR}/zembrolt-sim.mjs
          -P ${CMAKE_SOURCE_DIR}/cmake/web_concat.cmake
  VERBATIM)

# The browser's game.
set(exported zembrolt_start zembrolt_error zembrolt_load_replay
  zembrolt_stop_after zembrolt_keep_trace zembrolt_frame zembrolt_run_ticks
  zembrolt_state zembrolt_ticks zembrolt_key zembrolt_pointer zembrolt_button
  zembrolt_release_all zembrolt_pixels zembrolt_take_changes zembrolt_trace
  zembrolt_recording zembrolt_replay_note zembrolt_pad zembrolt_pad_gone
  zembrolt_take_mute_presses zembrolt_take_rumble zembrolt_fit_picture
  zembrolt_endless_setup zembrolt_set_progress zembrolt_prove_hole
  zembrolt_proven_attempt zembrolt_proven_par zembrolt_proven_proof
  zembrolt_hole_arrived zembrolt_waiting_for_hole malloc free)
list(TRANSFORM exported PREPEND _)
string(JOIN "," exported ${exported})
add_executable(zembrolt-web ${src}/web/web_audio.cpp ${src}/web/web_game.cpp
                            ${src}/web/web_input.cpp ${src}/web/web_main.cpp
                            ${src}/web/web_endless.cpp ${src}/web/web_holes.cpp)
zembrolt_include_root(zembrolt-web web)
target_link_libraries(zembrolt-web PRIVATE zembrolt_screen zembrolt_sound
                      zembrolt_host zembrolt_trace)
target_compile_definitions(zembrolt-web PRIVATE
  ZEMBROLT_VERSION="${PROJECT_VERSION}")
set_target_properties(zembrolt-web PROPERTIES OUTPUT_NAME zembrolt
  RUNTIME_OUTPUT_DIRECTORY ${ZEMBROLT_WEB_SITE})
# The page's Web Worker (hole_worker.js) loads the same module to prove
# endless holes away from the frames; node loads it for the endless
# figures (tests/web/endless_figures.mjs).
target_link_options(zembrolt-web PRIVATE -sENVIRONMENT=web,worker,node -sMODULARIZE=1
  -sEXPORT_NAME=createZembrolt -sEXPORTED_FUNCTIONS=${exported}
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
  # The glue reads only what the page and the packed pictures hand it.
  "-sINCOMING_MODULE_JS_API=[preRun,postRun,onAbort,print,printErr,setStatus,monitorRunDependencies,locateFile,onRuntimeInitialized,zembroltAudio,zembroltPage,zembroltEndless]"
  -sDYNAMIC_EXECUTION=0
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/images@images"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/balls@balls")
set_property(TARGET zembrolt-web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/images ${CMAKE_SOURCE_DIR}/assets/balls)

# The page's script: its modules (src/web/page/) as one small file, by
# Debian's esbuild.
find_program(ZEMBROLT_ESBUILD esbuild)
if(NOT ZEMBROLT_ESBUILD)
  message(FATAL_ERROR "esbuild not found (Debian: esbuild)")
endif()
set(esbuild ${ZEMBROLT_ESBUILD} --minify --target=es2020 --log-level=warning)
file(GLOB page_modules CONFIGURE_DEPENDS ${src}/web/page/*.js)
set(page_script ${ZEMBROLT_WEB_SITE}/zembrolt_page.js)
add_custom_command(OUTPUT ${page_script}
  COMMAND ${esbuild} ${src}/web/page/zembrolt_page.js --bundle --format=esm
          --outfile=${page_script}
  DEPENDS ${page_modules}
  VERBATIM)

# The page, the sounds and the packaging's icons beside the game, the
# service worker that keeps them all for play offline, then the site as a
# zip.
file(GLOB page_files CONFIGURE_DEPENDS ${src}/web/site/*)
file(GLOB sound_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.mp3)
set(icon_commands "")
set(icon_files "")
foreach(size 64 128 256 512)
  set(icon ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/apps/zembrolt.png)
  list(APPEND icon_files ${icon})
  list(APPEND icon_commands COMMAND ${CMAKE_COMMAND} -E copy ${icon}
       ${ZEMBROLT_WEB_SITE}/icons/zembrolt-${size}.png)
endforeach()
set(zip ${CMAKE_BINARY_DIR}/zembrolt-web-${PROJECT_VERSION}.zip)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEMBROLT_WEB_SITE}/sounds
          ${ZEMBROLT_WEB_SITE}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${ZEMBROLT_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${sound_files} ${ZEMBROLT_WEB_SITE}/sounds
  ${icon_commands}
  COMMAND ${CMAKE_COMMAND} -DSITE=${ZEMBROLT_WEB_SITE}
          -DTEMPLATE=${src}/web/service_worker.js.in
          -DOUT=${CMAKE_BINARY_DIR}/service_worker.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMAND ${esbuild} ${CMAKE_BINARY_DIR}/service_worker.js
          --outfile=${ZEMBROLT_WEB_SITE}/service_worker.js
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${ZEMBROLT_WEB_SITE} ${CMAKE_COMMAND} -E
          tar cf ${zip} --format=zip .
  DEPENDS zembrolt-web ${page_script} ${page_files} ${sound_files} ${icon_files}
          ${src}/web/service_worker.js.in
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  VERBATIM)
add_custom_target(zembrolt-web-site ALL DEPENDS ${zip})
