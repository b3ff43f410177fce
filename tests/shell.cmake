# The application shell: its tables as unit tests, and the real program run
# headless on the test ROM set and windowed under a virtual X display.
tvn_add_gtest(shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell/cmdline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/environment_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/press_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/scratch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/sdl_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/settings_test.cpp
  LIBS tvn_shell)

tvn_add_gtest(shell_program_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell/display_program_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/headless_program_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/picture_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/run_binary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/scratch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/xvfb.cpp
  LIBS tvn_board tvn_video tvn_testrom_support)
target_compile_definitions(shell_program_tests PRIVATE
  TVN_TESSIVANE="$<TARGET_FILE:tessivane>"
  TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(shell_program_tests tessivane testrom)
