# Presentation pieces that need no window: the HD upscaler, the byte order of
# the frames handed to the screen and the audio remaster.
add_library(tvn_present STATIC
  frame_order.cpp
  hd_upscale.cpp
  audio_remaster.cpp)
tvn_target_defaults(tvn_present)
target_link_libraries(tvn_present PRIVATE Threads::Threads)
