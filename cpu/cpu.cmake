# The interpreter. The handler files are built once for each CPU type
# (M68K_HANDLERS_FOR_020), so their handlers know the type at compile time.
set(tvn_cpu_handlers
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_arith.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_muldiv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_shift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_bit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_bcd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ops_system.cpp)
add_library(tvn_cpu_for_000 OBJECT ${tvn_cpu_handlers})
target_compile_definitions(tvn_cpu_for_000 PRIVATE M68K_HANDLERS_FOR_020=0)
add_library(tvn_cpu_for_020 OBJECT ${tvn_cpu_handlers} ${CMAKE_CURRENT_LIST_DIR}/m68k_ops020.cpp)
target_compile_definitions(tvn_cpu_for_020 PRIVATE M68K_HANDLERS_FOR_020=1)
add_library(tvn_cpu STATIC
  ${CMAKE_CURRENT_LIST_DIR}/m68k_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_idle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_exceptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/m68k_ea020.cpp
  $<TARGET_OBJECTS:tvn_cpu_for_000>
  $<TARGET_OBJECTS:tvn_cpu_for_020>)
# Each handler ends in its own dispatch jump (threaded dispatch); keep the
# compiler from merging those tails back into one shared, poorly predicted
# jump. The handlers store a few neighbouring words of the context (pc and
# ppc, the flags); packing them into vector registers first costs more
# instructions than it saves.
#
# Compiled once to machine code, not at each link: with link-time
# optimisation every program and test linking the interpreter spent some five
# CPU-minutes optimising its handlers again, most of a Release build. Without
# it a guest instruction costs at most 2% more host instructions: mapped
# pages need no memory callback, so little is left to inline across files.
foreach(target tvn_cpu tvn_cpu_for_000 tvn_cpu_for_020)
  tvn_target_defaults(${target})
  target_compile_options(${target} PRIVATE -fno-partial-inlining -fno-ipa-icf -fno-tree-slp-vectorize)
  set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION OFF)
endforeach()
