# The generator of the native routine table (native/native_table.cmake).
add_executable(tvn_gen_native_table ${CMAKE_CURRENT_LIST_DIR}/gen_native_table.cpp)
tvn_target_defaults(tvn_gen_native_table)
