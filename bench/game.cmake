# Native game routines against the interpreted 68k twins of the test ROM.
add_executable(game_bench ${CMAKE_CURRENT_LIST_DIR}/game_bench.cpp)
tvn_target_defaults(game_bench)
target_link_libraries(game_bench PRIVATE tvn_twins tvn_native)
