# The sound board. Its three chips form a library of their own, usable without
# the interpreter; tvn_sound adds the sound CPU, the bus, the DSP worker and
# the output ring.
add_library(tvn_sound_chips STATIC
  ${CMAKE_CURRENT_LIST_DIR}/mc68681.cpp
  ${CMAKE_CURRENT_LIST_DIR}/es5505.cpp
  ${CMAKE_CURRENT_LIST_DIR}/es5510.cpp)
tvn_target_defaults(tvn_sound_chips)

add_library(tvn_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/zelkan_en.cpp
  ${CMAKE_CURRENT_LIST_DIR}/en_audio.cpp)
tvn_target_defaults(tvn_sound)
target_link_libraries(tvn_sound PUBLIC tvn_sound_chips tvn_cpu Threads::Threads)
