// The falling projectile's record and its ROM tables.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_children.h"

namespace kr::projectile {

using namespace kr::object;

inline constexpr uint32_t VARIANT = SPAWN_PARAM + 1;  // byte: bits 0-1 the sprite variant
inline constexpr uint32_t SPEED = SPAWN_PARAM + 2;    // byte
inline constexpr uint32_t ZOOM = 68;                  // word
inline constexpr uint32_t ANCHOR = children::PARENT;  // parent, 0, or -1 once the flash is over
inline constexpr uint32_t FLASH_X = 100, FLASH_Y = 104;
inline constexpr uint32_t SPRITE = 108, FRAME = 112, FLASH_FRAME = 114;

inline constexpr uint32_t ZOOMS = 0x42400, SPRITES = 0x42424, FLASH_SETS = 0x42490, FLASH_FRAMES = 0x424A0;
inline constexpr uint32_t LAUNCH_FLAG = 0x40E214;
inline constexpr uint32_t FLIGHT = 0x042362;
inline constexpr uint16_t COLOUR = 12, FIRST_ZOOM = 224, LAST_ZOOM = 0x8000;
inline constexpr uint16_t FLASH_LENGTH = 7;

inline uint32_t variant(q7mem_t *m, uint32_t rec) { return rd8(m, rec + VARIANT) & 3u; }

}  // namespace kr::projectile
