# Video renderer: self-contained, it reads only a q7v_view_t.
add_library(tvn_video STATIC
  ${CMAKE_CURRENT_LIST_DIR}/q7_video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7v_pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7v_sprites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7v_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7v_layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/q7v_mix.cpp)
tvn_target_defaults(tvn_video)
target_link_libraries(tvn_video PUBLIC Threads::Threads)
