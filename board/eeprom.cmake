# The 93C46 serial EEPROM and eeprom.nv.
add_library(tvn_eeprom STATIC ${CMAKE_CURRENT_LIST_DIR}/eeprom93c46.cpp)
tvn_target_defaults(tvn_eeprom)
target_link_libraries(tvn_eeprom PUBLIC tvn_files)
