// The game globals that many routines read and the interpreted frame code
// writes.
#pragma once

#include <cstdint>

namespace kr {

inline constexpr uint32_t FRAME_PARITY = 0x40009E;   // word, 0 or 1 on alternate frames
inline constexpr uint32_t RNG_STATE = 0x4000F6;      // long; its bytes and low word serve as random bits
inline constexpr uint32_t GAME_FLAGS = 0x4022E4;     // bit 7: a game is in play
inline constexpr uint32_t PLAYER_IN_GAME[2] = {0x4022E6, 0x4022E8};  // a word per player
inline constexpr uint32_t DIFFICULTY_LEVEL = 0x402310;   // word
inline constexpr uint32_t STAGE_INDEX = 0x402312;        // word
inline constexpr uint32_t ENEMY_SHOT_CANCEL = 0x40231C;  // word; non-zero removes enemy shots
inline constexpr uint32_t KILL_TALLY = 0x4038CE;         // word
inline constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11;     // byte: bit 0 player 1, bit 1 player 2
inline constexpr uint32_t PLAYERS_TARGETABLE = 0x404B12;  // byte, the same bits

}  // namespace kr
