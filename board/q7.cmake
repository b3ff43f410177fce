# The board core: record, main-CPU memory map, frame loop.
add_library(tvn_board STATIC ${CMAKE_CURRENT_LIST_DIR}/q7.cpp ${CMAKE_CURRENT_LIST_DIR}/q7_pages.cpp)
tvn_target_defaults(tvn_board)
target_link_libraries(tvn_board PUBLIC tvn_cpu tvn_sound tvn_romset tvn_eeprom tvn_native)
