# Per-frame cost of the HD upscaler and the audio remaster.
add_executable(present_bench present_bench.cpp)
tvn_target_defaults(present_bench)
target_link_libraries(present_bench PRIVATE tvn_present Threads::Threads)
