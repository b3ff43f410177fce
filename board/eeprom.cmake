# The 93C46 serial EEPROM and eeprom.nv.
add_library(tvn_eeprom STATIC
  ${CMAKE_CURRENT_LIST_DIR}/eeprom93c46.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replace_file.cpp)
tvn_target_defaults(tvn_eeprom)
