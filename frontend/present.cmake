# Presentation pieces that need no window: the HD upscaler and the audio remaster.
add_library(tvn_present STATIC
  hd_upscale.cpp
  audio_remaster.cpp)
tvn_target_defaults(tvn_present)
target_link_libraries(tvn_present PRIVATE Threads::Threads)
