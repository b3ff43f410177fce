# The game system routines, each run directly on a board of synthetic
# regions (tests/game/routine_board.h).
tvn_add_gtest(tvn_game_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/routine_board.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/random_trig_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/score_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/scheduler_test.cpp
  LIBS tvn_native)

# The native routines that have a 68k twin in the test ROM (tests/game/twins),
# verified against it on the real board with their case generators. The
# build finds the twins (tools/testrom_twins.cmake); their list and a table
# with a row for each, hookable or not, are generated here.
set(_tw_gen ${PROJECT_BINARY_DIR}/generated/twins)
string(REPLACE ";" "\n" _tw_rows "${TVN_TWIN_ADDRESSES}")
file(CONFIGURE OUTPUT ${_tw_gen}/twin_rows.txt CONTENT "${_tw_rows}\n")
string(REPLACE ";" ", " _tw_list "${TVN_TWIN_ADDRESSES}")
file(CONFIGURE OUTPUT ${_tw_gen}/twin_list.cpp CONTENT
  "// Generated from the twins in tests/game/twins: do not edit.\n#include \"tests/game/twin_runner.h\"\n\n\
const uint32_t tvn_twin_addresses[] = {${_tw_list}};\n\
const uint32_t tvn_twin_count = sizeof tvn_twin_addresses / sizeof tvn_twin_addresses[0];\n")
add_custom_command(
  OUTPUT ${_tw_gen}/twin_table.cpp
  COMMAND tvn_gen_native_table rows ${TVN_NATIVE_MANIFEST} ${_tw_gen}/twin_rows.txt ${_tw_gen}/twin_table.cpp
  DEPENDS tvn_gen_native_table ${TVN_NATIVE_MANIFEST} ${_tw_gen}/twin_rows.txt
  COMMENT "Generating the table of the routines with a twin")
file(GLOB _tw_cases CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/game/twins/kr_*_cases.cpp)
tvn_add_gtest(tvn_game_twins_test
  SOURCES
    ${_tw_gen}/twin_table.cpp
    ${_tw_gen}/twin_list.cpp
    ${_tw_cases}
    ${CMAKE_CURRENT_LIST_DIR}/game/twin_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/twins_verify_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
  LIBS tvn_native)
target_compile_definitions(tvn_game_twins_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(tvn_game_twins_test testrom)
