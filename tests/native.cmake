# The native-routine layer's tests.

# The generated table and the manifest it comes from.
tvn_add_gtest(tvn_native_table_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/native/table_test.cpp
  LIBS tvn_native)
target_compile_definitions(tvn_native_table_test PRIVATE TVN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  TVN_GEN_NATIVE_TABLE="$<TARGET_FILE:tvn_gen_native_table>")
add_dependencies(tvn_native_table_test tvn_gen_native_table)

# The layer itself, with the test table (test_table.cpp) in place of the
# game's and the test ROM set's routines on the real board and interpreter.
tvn_add_gtest(tvn_native_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/native/test_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/bare_machine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/memory_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/helpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/layer_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/profile_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/hook_verify_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
  LIBS tvn_native)
target_compile_definitions(tvn_native_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(tvn_native_test testrom)

# Every operation of the helper headers against the interpreter running the
# instruction it stands for, on random operands and flags, on both CPU types.
tvn_add_gtest(tvn_helper_diff_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/native/helper_diff.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/helper_diff_arith_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/helper_diff_shift_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/helper_diff_bcd_muldiv_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/helper_diff_stack_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native/flat_bus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cpu/test_machine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cpu/flat_memory.cpp
  LIBS tvn_cpu)
