# Per-frame and per-rebuild cost of the bezel on the software renderer.
add_executable(bezel_bench ${CMAKE_CURRENT_LIST_DIR}/bezel_bench.cpp)
tvn_target_defaults(bezel_bench)
target_link_libraries(bezel_bench PRIVATE tvn_bezel)
