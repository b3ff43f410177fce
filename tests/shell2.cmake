# The running shell: its tables and the render worker as unit tests, and the
# windowed program under a virtual X display, with what it does to the files
# around it.
tvn_add_gtest(shell2_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell2/async_render_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/emu_thread_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/present_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/scratch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/canvas.cpp
  LIBS tvn_shell)

tvn_add_gtest(shell2_program_tests SERIAL
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell2/bmp_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/owned_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell2/window_program_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/picture_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/run_binary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/scratch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell/xvfb.cpp
  LIBS tvn_shell)
target_compile_definitions(shell2_program_tests PRIVATE
  TVN_TESSIVANE="$<TARGET_FILE:tessivane>"
  TVN_TEST_ROMSET="${TVN_TEST_ROMSET}"
  TVN_TSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/shell2/tsan.supp")
add_dependencies(shell2_program_tests tessivane testrom)
