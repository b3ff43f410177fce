# The sound board alone on the test ROM set's sound program: multiple of real
# time, and the cost of each chip per emulated second.
add_executable(sound_bench
  ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/sound/sound_host.cpp)
tvn_target_defaults(sound_bench)
target_link_libraries(sound_bench PRIVATE tvn_sound tvn_romset)
target_compile_definitions(sound_bench PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(sound_bench testrom)
