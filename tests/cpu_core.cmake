# The interpreter's exceptions, interrupts and interface, on both CPU types.
tvn_add_gtest(cpu_core_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cpu/exceptions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cpu/interface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cpu/test_machine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cpu/flat_memory.cpp
  LIBS tvn_cpu)
