# Interpreter benchmark on the compiled C kernels of the 68020 tests.
add_executable(cpu_bench
  ${CMAKE_CURRENT_LIST_DIR}/cpu_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/cpu020/m68k_image.cpp)
tvn_target_defaults(cpu_bench)
target_link_libraries(cpu_bench PRIVATE tvn_cpu cpu020_kernels_host)
target_compile_definitions(cpu_bench PRIVATE TVN_M68K_IMAGE_DIR="${PROJECT_BINARY_DIR}/m68k")
add_dependencies(cpu_bench cpu020_images)
