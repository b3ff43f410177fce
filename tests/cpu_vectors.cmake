# The interpreter against the recorded 68000 vectors of the shared folder.
tvn_add_gtest(cpu_vectors_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cpu/vectors_test.cpp ${CMAKE_CURRENT_LIST_DIR}/cpu/flat_memory.cpp
  LIBS tvn_cpu)
