# The 16:9 bezel with its HUD: layout, side-panel art, plates and controls;
# also the choice of texture formats, which the game picture shares.
add_library(tvn_bezel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bezel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bezel_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bezel_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bezel_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bezel_panels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bezel_plates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_format.cpp)
tvn_target_defaults(tvn_bezel)
target_link_libraries(tvn_bezel PUBLIC SDL3::SDL3)
