// The item carrier: a shootable object that sways down the screen with an
// item underneath and, shot down, drops the item and breaks in two.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"

namespace kr::carrier {

// Class fields.
inline constexpr uint32_t ANIM = 96;          // word: body frame counter, break-up frame
inline constexpr uint32_t ITEM_FRAMES = 98;   // word: frames of the carried item
inline constexpr uint32_t ITEM_ANIM = 100;    // long: high word = the carried item's frame
inline constexpr uint32_t ITEM_EMITTER = 104;
inline constexpr uint32_t ITEM_DEFINITION = 108;
inline constexpr uint32_t SWAY_CENTRE = 112;
inline constexpr uint32_t SWAY_PHASE = 116;   // byte
inline constexpr uint32_t SPREAD = 118;       // word

inline constexpr uint32_t FLIGHT = 0x28758, BREAK_UP = 0x28894;

}  // namespace kr::carrier
