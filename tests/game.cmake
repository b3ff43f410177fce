# The game system routines, each run directly on a board of synthetic
# regions (tests/game/routine_board.h).
tvn_add_gtest(tvn_game_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/routine_board.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/random_trig_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/score_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scheduler_test.cpp
  LIBS tvn_native)

# The native routines that have a 68k twin in the test ROM, verified against
# it on the real board (twin_table.cpp in place of the game's table).
tvn_add_gtest(tvn_game_twins_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/twin_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/twins_verify_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
  LIBS tvn_native)
target_compile_definitions(tvn_game_twins_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(tvn_game_twins_test testrom)
