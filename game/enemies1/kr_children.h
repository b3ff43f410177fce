// Children attached to a parent enemy: the link and offset a spawner leaves
// in the child, and the spawn itself, made only while a player plays.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::children {

using namespace kr::object;

inline constexpr uint32_t PARENT = 96;         // long: the parent's record
inline constexpr uint32_t OFFSET_X = 100;      // word (short form) or long (long form)
inline constexpr uint32_t OFFSET_Y_SHORT = 102, OFFSET_Y_LONG = 104;
inline constexpr uint32_t LONG_FORM = SPAWN_PARAM + 3;  // byte: the long offsets were written

inline bool anyone_in_play(q7mem_t *m) { return (rd8(m, PLAYERS_IN_PLAY) & 3) != 0; }

// The parent's position plus the child's long offsets.
inline int32_t parent_x(q7mem_t *m, uint32_t rec) {
  return int32_t(rd32(m, rd32(m, rec + PARENT) + POS_X) + rd32(m, rec + OFFSET_X));
}
inline int32_t parent_y(q7mem_t *m, uint32_t rec) {
  return int32_t(rd32(m, rd32(m, rec + PARENT) + POS_Y) + rd32(m, rec + OFFSET_Y_LONG));
}

// A child of type at D0/D1 (z 0) in the enemy pool, with the spawn
// parameter D4 as the caller adjusted it: A1 = the child or 0. The caller
// writes the link, then restores what it saved.
inline void spawn(q7mem_t *m, tvn_ctx_t *c, uint16_t type, uint32_t alloc_ret) {
  c->d[2] = 0;
  w(c->d[3]) = type;
  pools::sKr_03A3B8(m, c, alloc_ret);
}

}  // namespace kr::children
