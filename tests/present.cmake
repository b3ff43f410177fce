# The HD upscaler and the audio remaster.
tvn_add_gtest(hd_upscale_test
  SOURCES present/hd_upscale_test.cpp
  LIBS tvn_present)
tvn_add_gtest(audio_remaster_test
  SOURCES present/audio_remaster_test.cpp
  LIBS tvn_present)
