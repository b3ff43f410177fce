// The homing enemy's record: the player it homes on, the aim refreshed
// every eighth frame, and the counters that limit its turning and time its
// one shot decision.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"

namespace kr::homing {

using namespace kr::object;

inline constexpr uint32_t EFFECT_STEP = 96;  // word: -1 idle
inline constexpr uint32_t TARGET = 100;      // the player_record homed on
inline constexpr uint32_t AIM = 104;         // byte: direction to the target
inline constexpr uint32_t AIM_PHASE = 105;   // byte: 3-bit frame counter
inline constexpr uint32_t RANGE = 106;       // word: distance at the last refresh
inline constexpr uint32_t TURN_BUDGET = 112;
inline constexpr uint32_t FIRE_DELAY = 114;
inline constexpr uint32_t HOLD = 117;  // signed byte

// Spawn bytes: the carried item, the first heading, the shot variant.
inline constexpr uint32_t ITEM = 64, FIRST_HEADING = 65, SHOOTS = 66;

inline constexpr uint32_t SPRITES = 0xC0E08, EFFECT_SPRITES = 0xC4C7E;
inline constexpr uint32_t FLIGHT = 0x03FB78;

}  // namespace kr::homing
