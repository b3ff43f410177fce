// The enemy generators: invisible enemy_pool records that spawn other
// enemies through the enemy allocator, one per run or a whole row at once,
// and free themselves when their count runs out.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::generator {

using namespace kr::object;

// Spawn bytes, as the stage code leaves them in spawn_param.
inline constexpr uint32_t ITEM = 64, VARIANT_BYTE = 65, COUNT_BYTE = 66, INTERVAL_BYTE = 67;

// The timed generator's fields.
inline constexpr uint32_t COUNT = 96, INTERVAL = 100, VARIANT = 102;
inline constexpr uint32_t CHILD_PHASE = 110, CHILD_X = 112, CHILD_SIDE = 118;
inline constexpr uint32_t CHILD_VY = 148, ANCHOR_Y = 172;
// The row generator's.
inline constexpr uint32_t SPACING = 96, MODE = 100;

inline constexpr uint32_t HEADING_TABLE = 0x3F7B6;
inline constexpr uint16_t GUN_FLYER = 4, HOMING = 26;
inline constexpr uint32_t TIMED_RUN = 0x03F832, EDGE_STREAM = 0x03F9B2, RANDOM_STREAM = 0x03FA30;
inline constexpr uint32_t CHILD_Y = 0x10000, EDGE_Y = 0x8A00;
// Fields of the gun flyer child that the timed generator sets up.
inline constexpr uint32_t CHILD_GUN_ANGLE = 98, CHILD_START_ROW = 172;

// A child of type at (x, y, z) with the spawn parameter: A1 = its record,
// or 0 when the enemy pool is full.
inline void spawn(q7mem_t *m, tvn_ctx_t *c, uint32_t x, uint32_t y, uint32_t z, uint16_t type, uint32_t param) {
  c->d[0] = x;
  c->d[1] = y;
  c->d[2] = z;
  w(c->d[3]) = type;
  c->d[4] = param;
  pools::sKr_03A3B8(m, c, RETURN_UNREAD);
}

// The spawn parameter of a row generator's child heading along `heading`:
// byte +66 = 1 when the generator's variant byte has bit 7, and the last
// child carries the generator's item bits.
inline uint32_t child_param(q7mem_t *m, uint32_t rec, uint8_t heading) {
  uint32_t p = uint32_t(heading) << 16;
  if (rd8(m, rec + VARIANT_BYTE) & 0x80) p += 0x100;
  if (rd8(m, rec + COUNT_BYTE) == 1) p += rd32(m, rec + SPAWN_PARAM) & 0x3000000;
  return p;
}

// One child of a stream at x, then the count: the generator frees itself
// after the last one, else waits the interval less one. An interval of 0
// goes straight on in the same frame, which is the interpreter's.
inline int stream_child(q7mem_t *m, tvn_ctx_t *c, uint32_t x, uint32_t y, uint8_t heading) {
  const uint32_t rec = c->a[4];
  spawn(m, c, x, y, 0, HOMING, child_param(m, rec, heading));
  const uint8_t left = uint8_t(rd8(m, rec + COUNT_BYTE) - 1);
  wr8(m, rec + COUNT_BYTE, left);
  if (left == 0) {
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  const uint8_t interval = rd8(m, rec + INTERVAL_BYTE);
  if (interval == 0) return -1;
  wr16(m, rec + SPAWN_WORD, uint16_t(interval - 1));
  return rts(c);
}

}  // namespace kr::generator
