# The sound board's chips as units, with time passed explicitly.
tvn_add_gtest(sound_chips_test
  SOURCES sound/duart_test.cpp sound/es5505_test.cpp sound/es5510_test.cpp
  LIBS tvn_sound_chips)

# The whole sound board on the interpreter, running the test ROM set's sound
# program without the main board.
tvn_add_gtest(sound_board_test
  SOURCES sound/board_test.cpp sound/sound_host.cpp
  LIBS tvn_sound tvn_romset)
target_compile_definitions(sound_board_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(sound_board_test testrom)

# The sound board inside the whole machine.
tvn_add_gtest(sound_machine_test
  SOURCES sound/machine_test.cpp
  LIBS tvn_board)
target_compile_definitions(sound_machine_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(sound_machine_test testrom)

# Fixed runs of the board and of the ES5510, pinned by CRC-32.
tvn_add_gtest(sound_recording_test
  SOURCES sound/recording_test.cpp sound/sound_host.cpp
  LIBS tvn_sound tvn_romset)
target_compile_definitions(sound_recording_test PRIVATE TVN_TEST_ROMSET="${TVN_TEST_ROMSET}")
add_dependencies(sound_recording_test testrom)
