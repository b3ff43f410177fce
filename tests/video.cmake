# Video renderer tests, on hand-built views.
add_library(tvn_video_fixture STATIC ${CMAKE_CURRENT_LIST_DIR}/video/video_fixture.cpp)
tvn_target_defaults(tvn_video_fixture)
target_link_libraries(tvn_video_fixture PUBLIC tvn_video)

tvn_add_gtest(tvn_video_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/video/test_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_sprites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_layers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_mix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_garbage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video/test_pinned_pictures.cpp
  LIBS tvn_video_fixture)

# The test ROM's video scene rendered through the whole board.
tvn_add_gtest(tvn_video_board_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/video/test_testrom_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board/board_driver.cpp
    ${PROJECT_SOURCE_DIR}/tools/testrom/content.cpp
  LIBS tvn_board tvn_video)
target_compile_definitions(tvn_video_board_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(tvn_video_board_test testrom)
