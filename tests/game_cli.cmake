# The game binary's own command line, answered before SDL starts: no
# display or sound driver is involved.
add_test(NAME game_prints_its_version COMMAND zembrolt --version)
set_tests_properties(game_prints_its_version PROPERTIES
  PASS_REGULAR_EXPRESSION "^zembrolt ${PROJECT_VERSION}\n$")
add_test(NAME game_help_lists_the_options COMMAND zembrolt --help)
set_tests_properties(game_help_lists_the_options PROPERTIES
  PASS_REGULAR_EXPRESSION "--data-dir DIR.*--help.*--version")
add_test(NAME game_refuses_an_unknown_option
  COMMAND bash -c "\"$0\" --fly 2>&1; echo \"status $?\""
          $<TARGET_FILE:zembrolt>)
set_tests_properties(game_refuses_an_unknown_option PROPERTIES
  PASS_REGULAR_EXPRESSION
  "^zembrolt: unknown option '--fly' \\(see zembrolt --help\\)\nstatus 2\n$")
