# Per-frame cost of the video renderer on a busy synthetic frame.
add_executable(video_bench ${CMAKE_CURRENT_LIST_DIR}/video_bench.cpp)
tvn_target_defaults(video_bench)
target_link_libraries(video_bench PRIVATE tvn_video_fixture)
