// The arm-carrying enemy's part objects, guns and colours: the record fields
// its spawners and guns use besides those of its arm, and the spawn step
// they all share.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_arm_carrier.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::arm_carrier {

enum : uint32_t {
  POS_X = 8, POS_Y = 12,
  SCREEN_X = 36, SCREEN_Y = 38,
  PARENT = 96,  // a child's link back to the enemy
  BODY_PART_LINK = 336,
  HUGE_PART_LINKS = 340,  // two longs
  LARGE_PART_LINK = 348,
  GUN_TARGETS = 352,      // two longs: left gun, right gun
  POD_LINKS = 360,        // inner left, outer left, inner right, outer right
  GUN_SHOT_KINDS = 376,   // two words
  GUN_SPREADS = 542,      // two bytes, one apart
  SIDE_VARIANTS = 554,    // two words
  // What a part placed by a link slot keeps of the anchor.
  ANCHOR_OF_PART = 112, ANCHOR_POS = 40,
};

// The level a side has once it is gone.
inline constexpr uint8_t SIDE_GONE = 5;

// Where the hand parts sit from the hand offset (right hand; the left one
// mirrored in x).
inline constexpr int32_t HAND_PART_DX = 3328, HAND_PART_DY = -5888;

// The enemy's position longs.
struct place {
  uint32_t x, y, z;
};
inline place position(q7mem_t *m, uint32_t rec) {
  return {rd32(m, rec + POS_X), rd32(m, rec + POS_Y), rd32(m, rec + POS_Z)};
}

// The spawn registers: position D0-D2, type D3, spawn_param D4.
inline void spawn_at(tvn_ctx_t *c, uint32_t x, uint32_t y, uint32_t z, uint32_t type, uint32_t param) {
  c->d[0] = x;
  c->d[1] = y;
  c->d[2] = z;
  c->d[3] = type;
  c->d[4] = param;
}

// A spawned child (A1 non-zero) linked back to the enemy.
inline bool adopt(q7mem_t *m, const tvn_ctx_t *c) {
  if (c->a[1] == 0) return false;
  wr32(m, c->a[1] + PARENT, c->a[4]);
  return true;
}

}  // namespace kr::arm_carrier
