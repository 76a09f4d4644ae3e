# The Windows build (scripts/windows.sh): each program's icon, version
# information and manifest, and what goes into the zip, installed flat:
# programs, the data folder beside them, our licence and the players' README.
include(release)

find_program(ZEMBROLT_ICOTOOL icotool REQUIRED)
set(zembrolt_win ${CMAKE_BINARY_DIR}/windows)
set(icons ${CMAKE_SOURCE_DIR}/packaging/icons)
# The game's icon from the packaged pictures; the 256-pixel one kept as
# PNG inside the icon, as Windows allows.
add_custom_command(OUTPUT ${zembrolt_win}/zembrolt.ico
  COMMAND ${ZEMBROLT_ICOTOOL} -c -o ${zembrolt_win}/zembrolt.ico
          ${icons}/64x64/apps/zembrolt.png ${icons}/128x128/apps/zembrolt.png
          --raw=${icons}/256x256/apps/zembrolt.png
  DEPENDS ${icons}/64x64/apps/zembrolt.png ${icons}/128x128/apps/zembrolt.png
          ${icons}/256x256/apps/zembrolt.png
  VERBATIM)
add_custom_target(zembrolt-icon DEPENDS ${zembrolt_win}/zembrolt.ico)

string(REPLACE "." "," ZEMBROLT_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(ZEMBROLT_VERSION_QUAD "${PROJECT_VERSION}.0")

# zembrolt_windows_resources(TARGET DESCRIPTION [ICON]): icon (when asked),
# version information and the manifest (DPI-aware, UTF-8 code page).
function(zembrolt_windows_resources target description)
  set(ZEMBROLT_PROGRAM ${target})
  set(ZEMBROLT_DESCRIPTION ${description})
  set(ZEMBROLT_MANIFEST ${zembrolt_win}/${target}.manifest)
  set(ZEMBROLT_ICON_LINE "")
  if(ARGN STREQUAL "ICON")
    set(ZEMBROLT_ICON_LINE "1 ICON \"${zembrolt_win}/zembrolt.ico\"")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/zembrolt.manifest
                 ${ZEMBROLT_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
                 ${zembrolt_win}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${zembrolt_win}/${target}.rc)
  set_source_files_properties(${zembrolt_win}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${ZEMBROLT_MANIFEST};${zembrolt_win}/zembrolt.ico")
  add_dependencies(${target} zembrolt-icon)
endfunction()

# A window of its own, no console; SDL's WinMain hands main UTF-8 arguments.
set_target_properties(zembrolt PROPERTIES WIN32_EXECUTABLE ON)
zembrolt_windows_resources(zembrolt "Zembrolt, a side-view mini-golf game" ICON)
if(ZEMBROLT_BUILD_SIM)
  zembrolt_windows_resources(zembrolt-sim "Zembrolt's headless runner")
  install(TARGETS zembrolt-sim RUNTIME DESTINATION .)
endif()

install(TARGETS zembrolt RUNTIME DESTINATION .)
install(DIRECTORY ${ZEMBROLT_ASSETS_DIR}/images ${ZEMBROLT_ASSETS_DIR}/balls
                  ${ZEMBROLT_ASSETS_DIR}/sounds DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE RENAME LICENSE.txt DESTINATION .)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in
               ${zembrolt_win}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${zembrolt_win}/README.txt DESTINATION .)
