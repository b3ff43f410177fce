# Board benchmark: the test ROM's main program interpreted, sound board as it
# is, no video.
add_executable(board_bench ${CMAKE_CURRENT_LIST_DIR}/board_bench.cpp)
tvn_target_defaults(board_bench)
target_link_libraries(board_bench PRIVATE tvn_board)
target_compile_definitions(board_bench PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(board_bench testrom)
