// The two players' records in work RAM and the global bytes the player
// routines read beside them: field offsets, the same in both records.
#pragma once
#include "game/system/kr_game_globals.h"

#include <cstdint>

namespace kr::player {

inline constexpr uint32_t RECORD[2] = {0x404B14, 0x404C14};
inline constexpr uint32_t RECORD_SIZE = 256;

// Fields.
inline constexpr uint32_t NUMBER = 0;  // word: 0 player 1
inline constexpr uint32_t STATE_ROUTINE = 4;
inline constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16;
inline constexpr uint32_t VEL_X = 24, VEL_Y = 28, VEL_Z = 32;
inline constexpr uint32_t SCREEN_X = 36, SCREEN_Y = 38;
inline constexpr uint32_t HIT_FLAG = 40;  // byte: bit 7 hit this frame, 6 flying in, 5 blink
inline constexpr uint8_t HIT = 0x80;
inline constexpr uint32_t NO_LOCK = 41;
// Boxes of four signed longs: x min, x max, y min, y max (the sight: words).
inline constexpr uint32_t BODY_BOX = 64, POINT_BOX = 80, LOCK_SIGHT = 96, TOUCH_BOX = 112;
inline constexpr uint32_t LIVES = 128, SHOT_LEVEL = 130;
inline constexpr uint32_t FIRE_WAIT = 132, FIRE_BURST = 133;
inline constexpr uint32_t SHIP_BANK = 136;
inline constexpr uint32_t LOCK_COUNT = 140, LASER_COUNT = 142, SIGHT_HOLD = 144, FIRE_FLAG = 146;
inline constexpr uint32_t LAST_LOCK_COUNT = 148;
inline constexpr uint32_t POWER_DOWN_TIMER = 152, LASER_LEVEL = 154, POWER_FLASH_TIMER = 156;
inline constexpr uint32_t MUZZLE_FLASH = 160, WRECK_SCRIPT = 164;
inline constexpr uint32_t SIGHT_EXTENT = 176, SIGHT_STEP = 178;
inline constexpr uint32_t HUD_ROUTINE = 192, LASERS_IN_USE = 196, HUD_SCRATCH = 200, HUD_COLOUR_COUNT = 207;
inline constexpr uint32_t LEVEL_RESET_FLAG = 208, ITEM_CHAIN = 210, LASER_ITEM_CHAIN = 211;
inline constexpr uint32_t EXTEND_SCORE = 212, EXTEND_LIST = 216;
inline constexpr uint32_t INVULNERABLE_TIMER = 224;

// Global bytes: bit 0 player 1, bit 1 player 2.

}  // namespace kr::player
