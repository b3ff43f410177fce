# The 68000-family interpreter.
add_library(tvn_cpu STATIC
  ${CMAKE_CURRENT_LIST_DIR}/m68k_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_idle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_exceptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_arith.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_muldiv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_shift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_bit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_bcd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ea020.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops020.cpp)
tvn_target_defaults(tvn_cpu)
# Each handler ends in its own dispatch jump (threaded dispatch); keep the
# compiler from merging those tails back into one shared, poorly predicted
# jump. The handlers store a few neighbouring words of the context (pc and
# ppc, the flags); packing them into vector registers first costs more
# instructions than it saves.
target_compile_options(tvn_cpu PRIVATE -fno-partial-inlining -fno-ipa-icf -fno-tree-slp-vectorize)
