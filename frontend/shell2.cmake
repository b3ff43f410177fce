# The running shell: the emulation thread, the render worker, presentation,
# input, the main loop, the settings menu and the windowed diagnostics.
target_sources(tvn_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/async_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagnostics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emu_thread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/present.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saving.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wram_dump.cpp)
target_link_libraries(tvn_shell PUBLIC tvn_present Threads::Threads)
