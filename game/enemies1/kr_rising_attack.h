// The rising gun flyer's attack: its states from the swoop up to the
// player plane to the flight off the screen.
#pragma once

#include <cstdint>

namespace kr::rising {

inline constexpr uint32_t SWOOP = 0x03EB7E, CLOSE_IN = 0x03ECDE, REVERSE = 0x03ED48, CLIMB_BACK = 0x03ED6A,
                          TAKE_AIM = 0x03EDB8, FIRING_RUN = 0x03EDFC, TURN_AWAY = 0x03EE50, FLY_OFF = 0x03EE8E,
                          DIVE_AWAY = 0x03F13A;

// The chase goes on while the flyer is further down the screen than this,
// and, closing in, while it is this far below its target.
inline constexpr uint32_t CHASE_ROW = 0x5800, TARGET_GAP = 0x4800;

}  // namespace kr::rising
