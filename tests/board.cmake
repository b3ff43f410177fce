# Board core tests. Those that run a board use the build's test ROM set.
tvn_add_gtest(tvn_romset_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board/romset_test.cpp
  LIBS tvn_romset tvn_testrom_support)
tvn_add_gtest(tvn_eeprom_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board/eeprom_test.cpp
  LIBS tvn_eeprom)

# The whole board: interpreter, sound board, test ROM set.
tvn_add_gtest(tvn_board_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/memory_map_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/testrom_test.cpp
  LIBS tvn_board)

# Frame timing: the board's own source with stand-ins for the sound board and
# the native layer in place of their libraries.
tvn_add_gtest(tvn_frame_timing_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../board/q7.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../board/q7_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/fake_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/frame_timing_test.cpp
  LIBS tvn_cpu tvn_romset tvn_eeprom)

foreach(_t tvn_board_test tvn_frame_timing_test)
  target_compile_definitions(${_t} PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
  add_dependencies(${_t} testrom)
endforeach()

tvn_add_gtest(tvn_replace_file_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/board/replace_file_test.cpp
  LIBS tvn_files)
