# Native-routine layer benchmark: the hook's cost per interpreted instruction
# and one native call's round trip, with the test table's rows.
add_executable(native_bench
  ${CMAKE_CURRENT_LIST_DIR}/native_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/native/test_table.cpp)
tvn_target_defaults(native_bench)
target_link_libraries(native_bench PRIVATE tvn_native)
target_compile_definitions(native_bench PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(native_bench testrom)
