# The floors of the code, each a folder and a library, listed once: the
# native build (src/CMakeLists.txt) and the browser build (cmake/web.cmake)
# both make their libraries here.
#   game   - the game's rules, its state, the interfaces it talks to; no SDL,
#            and nothing of ours below it;
#   screen - the software screen: pictures decoded to RGBA, the draw list,
#            the exact rasteriser and the kept frame, PNG files;
#   sound  - the audio output's interface, MP3 files looked into, the silent
#            audio of headless hosts;
#   script - scripts of held input and the game's recordings;
#   trace  - the runner's and the page's trace of every tick;
#   endless - the endless holes proven: the search for sinking shots run
#            on copies of the game's state, the proof as a script;
#   host   - what every host shares: the session, the frame step and its
#            pacing, the input latch, the replay rules, the command line,
#            the way out of the process, the pads' logic, the picture's fit
#            on a screen, files saved whole.
# The SDL window (sdl/) and the browser (web/) are hosts above them.
# What differs between POSIX systems and Windows sits in files of its own,
# NAME_posix.cpp and NAME_windows.cpp behind one header NAME.h; the build
# takes one of each pair (ZEMBROLT_OS_FILES).
# Each floor is its own include root holding only that floor (a link in the
# build tree), so code sees the floors it links and no others: game code
# that includes "sdl/sdl_platform.h" or <SDL.h> does not compile.
set(ZEMBROLT_SRC ${CMAKE_CURRENT_LIST_DIR})
if(NOT DEFINED ZEMBROLT_OS_FILES)
  set(ZEMBROLT_OS_FILES posix)
endif()

function(zembrolt_include_root target floor)
  set(root ${CMAKE_BINARY_DIR}/include/${floor})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${ZEMBROLT_SRC}/${floor} ${root}/${floor} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# zembrolt_floor(NAME sources... LINKS floors-or-libraries...)
function(zembrolt_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "LINKS")
  list(TRANSFORM floor_UNPARSED_ARGUMENTS PREPEND ${ZEMBROLT_SRC}/${name}/)
  add_library(zembrolt_${name} STATIC ${floor_UNPARSED_ARGUMENTS})
  zembrolt_include_root(zembrolt_${name} ${name})
  target_link_libraries(zembrolt_${name} PUBLIC ${floor_LINKS})
endfunction()

find_package(Threads REQUIRED)
set(os ${ZEMBROLT_OS_FILES})

file(GLOB game_sources CONFIGURE_DEPENDS RELATIVE ${ZEMBROLT_SRC}/game
     ${ZEMBROLT_SRC}/game/*.cpp ${ZEMBROLT_SRC}/game/screens/*.cpp)
zembrolt_floor(game ${game_sources})

# PNG files: libpng natively (png_decode, png_file), stb in the browser
# (web/png_files.cpp, web/stb_png.cpp); the caller adds either.
zembrolt_floor(screen
  debug_font.cpp draw_list.cpp pictures_ahead.cpp png_save.cpp raster.cpp
  retained_frame.cpp sharp_scale.cpp software_pictures.cpp
  software_platform.cpp
  LINKS zembrolt_game Threads::Threads)

zembrolt_floor(sound mp3_file.cpp null_audio.cpp LINKS zembrolt_game)

# The recorder writes from a thread of its own; the page keeps its
# recording with the script writer alone.
set(recorder recorder.cpp)
if(EMSCRIPTEN)
  set(recorder "")
endif()
zembrolt_floor(script
  endless_progress_text.cpp line_writes.cpp os_files_${os}.cpp ${recorder}
  replay_source.cpp script.cpp script_writer.cpp utf8.cpp
  LINKS zembrolt_game Threads::Threads)

zembrolt_floor(trace hole_dump.cpp shortest_number.cpp trace_format.cpp
  LINKS zembrolt_game zembrolt_script)

zembrolt_floor(endless lab.cpp prove.cpp LINKS zembrolt_game zembrolt_script)

# The window proves endless holes ahead on a thread of its own; the page
# has a worker of its own instead.
set(proving_ahead proving_ahead.cpp)
if(EMSCRIPTEN)
  set(proving_ahead "")
endif()
zembrolt_floor(host
  clock_${os}.cpp command_line.cpp config_folder_${os}.cpp file_kind.cpp
  file_kind_${os}.cpp frame_pacer.cpp frame_step.cpp game_output.cpp
  game_sounds.cpp hole_source.cpp input_latch.cpp pad_input.cpp
  picture_fit.cpp process_exit.cpp progress_file.cpp ${proving_ahead}
  replay_run.cpp session.cpp standard_streams_${os}.cpp whole_file_${os}.cpp
  LINKS zembrolt_game zembrolt_sound zembrolt_script zembrolt_endless
  Threads::Threads)
