# The native-routine layer: memory access and journal, the instruction hook,
# verify mode, set-up, statistics, report and profile. It reaches the board
# through its byte bus and the interpreter through its register interface,
# and runs the rows of tvn_native_table (native_table.cmake).
add_library(tvn_native STATIC
  ${CMAKE_CURRENT_LIST_DIR}/q7_native.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7_native_hook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7_native_mem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7_native_profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7_native_verify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7mem_shim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tvn_native_profile.cpp)
tvn_target_defaults(tvn_native)
# The board links the layer too: the static libraries depend on each other.
target_link_libraries(tvn_native PUBLIC tvn_board tvn_cpu tvn_files tvn_native_table)
# The board, the layer and the table need each other; a static link must see
# the cycle more than twice to resolve every symbol without link-time
# optimisation.
set_property(TARGET tvn_native PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
