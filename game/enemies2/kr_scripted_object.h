// The scripted multi-part object: a large record whose body carries eleven
// part sub-records placed at offsets from it, moved and re-framed by a command
// list, swaying against its motion, drawn as a body and two side pieces, with
// eight slots for pieces that break away and the part objects and aimed shots
// it spawns.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_ground_vehicles.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::scripted_object {

// Body fields.
inline constexpr uint32_t SWAY_INPUT_X = 24, SWAY_INPUT_Y = 26;  // the halves of the long +24
inline constexpr uint32_t DEPTH_BYTE = 68;
inline constexpr uint32_t SIDE_PIECES_ON = 112;
inline constexpr uint32_t COMMAND_DELAY = 122, COMMAND_LIST = 124;
inline constexpr uint32_t SWAY_X = 144, SWAY_Y = 148;

// Parts 0..4: 32 bytes each, with a depth and a state word.
inline constexpr uint32_t BIG_PARTS = 160, BIG_PART_SIZE = 32;
inline constexpr uint32_t BIG_OFFSET_X = 12, BIG_OFFSET_Y = 14, BIG_STATE = 22, BIG_FRAME = 28;
// Parts 5..10: 16 bytes each, x and y only.
inline constexpr uint32_t SMALL_PARTS = 320, SMALL_PART_SIZE = 16;
inline constexpr uint32_t SMALL_OFFSET_X = 8, SMALL_OFFSET_Y = 10, SMALL_FRAME = 14;

inline constexpr uint32_t part_at(unsigned n) {
  return n < 5 ? BIG_PARTS + BIG_PART_SIZE * n : SMALL_PARTS + SMALL_PART_SIZE * (n - 5);
}

// Of part 7 only the frame word is used: the index of the body's draw direction.
inline constexpr uint32_t BODY_DIRECTION = part_at(7) + SMALL_FRAME;

// Falling pieces: +0 type (0 = free), +2 frame in the high byte, +4 handler,
// then position and velocity.
inline constexpr uint32_t PIECE_SLOTS = 416, PIECE_SLOT_SIZE = 32, PIECE_SLOTS_COUNT = 8;
inline constexpr uint32_t NO_PIECE_SLOT = PIECE_SLOTS + PIECE_SLOT_SIZE * PIECE_SLOTS_COUNT;
inline constexpr uint32_t PIECE_FRAME = 2, PIECE_HANDLER = 4, PIECE_POS = 8, PIECE_VEL = 20;

inline constexpr uint32_t BODY_ANIM = 720, LEFT_ANIM = 736, RIGHT_ANIM = 752;

// ROM tables.
inline constexpr uint32_t PART_SCRIPTS = 0x073300;
inline constexpr uint32_t BODY_DIRECTIONS = 0x0737C6;
inline constexpr uint32_t PIECE_HANDLERS = 0x07394C;
inline constexpr uint32_t PIECE_FALLING = 0x0739EA;

inline constexpr uint16_t PART_OBJECT_TYPE = 11;
inline constexpr uint16_t SHOT_TYPE = 7;

// The sway against the motion: the input's size beyond 127, doubled, opposing
// and capped at 1024. The negative x side is not doubled.
inline uint32_t sway(int16_t v, bool double_negative) {
  int32_t s = 0;
  if (v >= 128)
    s = -2 * int32_t(v) < -1024 ? -1024 : -2 * int32_t(v);
  else if (v <= -128) {
    const int32_t t = double_negative ? -2 * int32_t(v) : -int32_t(v);
    s = t > 1024 ? 1024 : t;
  }
  return uint32_t(s);
}

}  // namespace kr::scripted_object
