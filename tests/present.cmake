# The HD upscaler and the audio remaster.
tvn_add_gtest(hd_upscale_test
  SOURCES present/hd_upscale_test.cpp
  LIBS tvn_present)
tvn_add_gtest(audio_remaster_test
  SOURCES present/audio_remaster_test.cpp
  LIBS tvn_present)
# The upscaler on the test ROM's picture from a running board.
tvn_add_gtest(upscaled_testrom_test
  SOURCES
    present/testrom_look_test.cpp
    board/board_driver.cpp
  LIBS tvn_present tvn_shell tvn_board tvn_video)
target_compile_definitions(upscaled_testrom_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(upscaled_testrom_test testrom)
