# The application shell: start-up, settings.ini, scripted input, the headless
# runner and the SDL devices (tvn_shell), and the `tessivane` program.
add_library(tvn_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bezel_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cmdline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/environment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/press.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rom_guard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_view.cpp)
tvn_target_defaults(tvn_shell)
target_link_libraries(tvn_shell PUBLIC tvn_board tvn_video tvn_native tvn_bezel SDL3::SDL3)

add_executable(tessivane ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
tvn_target_defaults(tessivane)
target_link_libraries(tessivane PRIVATE tvn_shell)
