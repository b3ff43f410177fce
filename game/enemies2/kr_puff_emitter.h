// The smoke puff emitter: an enemy-pool object that owns up to 18 puffs for
// a parent. The parent hands it puffs; it goes into the depth list every
// frame as a group entry whose composer writes each live puff as a 2 x 2
// block of sprite tiles, ageing and moving the puffs as it draws them. Once
// the parent's record holds another type it lets the puffs run out.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_vectors.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::puff_emitter {

using namespace object;

inline constexpr uint16_t TYPE_EMITTER = 78;
inline constexpr uint32_t PARENT_TYPE = 54, PARENT = 60, PUFFS = 96;
inline constexpr uint32_t PUFF_SIZE = 16, PUFF_COUNT = 18;
// Puff fields.
inline constexpr uint32_t AGE = 1, DEPTH = 2, X = 4, Y = 8, VX = 12, VY = 14;
inline constexpr uint8_t LIVE = 255, NEW_AGE = 255;
inline constexpr uint32_t DEPTH_LIFT = 256;

inline constexpr uint32_t RUNNING = 0x05CEEE, PARENT_GONE = 0x05CF18, COMPOSER = 0x05CF2E;
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204, ROOM = 1152;
inline constexpr uint32_t AGE_FRAMES = 0x05D024;  // word by age; negative: the puff ends
inline constexpr uint32_t FIRST_TILE = 0xC7F6C;   // a word
inline constexpr uint32_t ZOOM_BYTES = 0x2EE74, ZOOM_ROWS = 0x35050;
inline constexpr uint16_t COLOUR = 54;

// Steps `at` over the puffs, the counter's low word counting down, to the
// first whose state byte is 0 (want_free) or not 0; false when none is.
inline bool scan(q7mem_t *m, uint32_t &at, uint32_t &counter, bool want_free) {
  for (;;) {
    if ((rd8(m, at) == 0) == want_free) return true;
    at += PUFF_SIZE;
    const uint16_t left = uint16_t(counter);
    w(counter) = uint16_t(left - 1);
    if (left == 0) return false;
  }
}

// 0x05D046: an emitter for the parent A4 at D0/D1/D2 with spawn_param D4;
// A1 = the emitter, 0 when the pool is full.
inline int spawn(q7mem_t *m, tvn_ctx_t *c) {
  c->d[3] = TYPE_EMITTER;
  pools::sKr_03A3B8(m, c, 0x05D04E);
  const uint32_t rec = c->a[1];
  if (rec == 0) return rts(c);
  wr16(m, rec + PARENT_TYPE, rd16(m, c->a[4] + TYPE));
  wr32(m, rec + PARENT, c->a[4]);
  c->a[0] = rec + PUFFS;
  c->d[0] = 0;
  c->d[1] = PUFF_COUNT - 1;
  for (uint32_t k = 0; k < PUFF_COUNT; k++, c->a[0] += PUFF_SIZE) wr8(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  return rts(c);
}

// 0x05D06E: the emitter A1 moves to the puff D0/D1/D2 and, with a free
// slot, takes it with direction D3.b and speed D4.w.
inline int emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[1];
  c->d[2] += DEPTH_LIFT;
  wr32(m, rec + POS_X, c->d[0]);
  wr32(m, rec + POS_Y, c->d[1]);
  wr32(m, rec + POS_Z, c->d[2]);
  w(c->d[5]) = PUFF_COUNT - 1;
  c->a[1] = rec + PUFFS;
  if (!scan(m, c->a[1], c->d[5], true)) return rts(c);
  const uint32_t p = c->a[1];
  wr8(m, p, LIVE);
  wr8(m, p + AGE, NEW_AGE);
  c->d[2] = uint32_t(int32_t(c->d[2]) >> 8);
  wr16(m, p + DEPTH, uint16_t(c->d[2]));
  wr32(m, p + X, c->d[0]);
  wr32(m, p + Y, c->d[1]);
  b(c->d[0]) = uint8_t(c->d[3]);
  w(c->d[1]) = uint16_t(c->d[4]);
  push32(m, c, 0x05D0A8);
  wr32(m, c->a[7] - 4, 0x04B642);
  wr32(m, c->a[7] - 4, 0x04B652);
  vectors::polar<true>(m, c);
  c->a[7] += 4;
  wr16(m, p + VX, uint16_t(c->d[0]));
  wr16(m, p + VY, uint16_t(c->d[1]));
  c->a[1] = p + VX;
  return rts(c);
}

// 0x05CEEE: a group entry every frame; once the parent is gone the state
// that follows draws while a puff lives, and with none the record is freed
// at once.
inline int running(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + PARENT_TYPE);
  if (rd16(m, rd32(m, rec + PARENT)) != uint16_t(c->d[0])) {
    wr32(m, rec + STATE_ROUTINE, PARENT_GONE);
    c->d[1] = PUFF_COUNT - 1;
    c->a[0] = rec + PUFFS;
    if (!scan(m, c->a[0], c->d[1], false)) {
      wr16(m, rec + TYPE, 0);
      return rts(c);
    }
  }
  c->d[0] = uint32_t(int32_t(rd32(m, rec + POS_Z)) >> 8);
  w(c->d[0]) = uint16_t(c->d[0] + DEPTH_LIFT);
  c->a[0] = COMPOSER;
  return Kr_02941E(m, c);
}

// 0x05CF2E: the live puffs as sprite entries downward from A0; near the end
// of the entry area the rest wait a frame, neither aged nor moved.
inline int compose(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[1] = rd32(m, SPRITE_LIST_LIMIT) + ROOM;
  c->d[6] = rd32(m, camera::X);
  w(c->d[5]) = COLOUR;
  w(c->d[7]) = PUFF_COUNT - 1;
  for (c->a[3] = rec + PUFFS;; c->a[3] += PUFF_SIZE) {
    const uint32_t p = c->a[3];
    if (rd8(m, p) != 0 && c->a[0] > c->a[1]) {
      const uint8_t age = uint8_t(rd8(m, p + AGE) + 1);
      wr8(m, p + AGE, age);
      w(c->d[4]) = rd16(m, AGE_FRAMES + 2u * age);
      if (int16_t(c->d[4]) < 0) {
        wr8(m, p, 0);
      } else {
        const uint16_t tile = uint16_t(c->d[4] + rd16(m, FIRST_TILE));
        w(c->d[4]) = tile;
        const uint16_t r = uint16_t(rd16(m, p + DEPTH) + DEPTH_LIFT);
        w(c->d[2]) = r;
        c->a[2] = ZOOM_BYTES;
        const uint32_t t = rd8(m, ZOOM_BYTES + r);
        uint32_t zoom = t - t / 4 + 66;
        if (zoom > 255) zoom = 255;
        c->d[3] = zoom;
        const uint32_t n = c->a[0] - 64;
        wr16(m, n + 56, 0x7400 | COLOUR);
        wr16(m, n + 48, uint16_t(tile + 3));
        wr16(m, n + 40, 0xCC00 | COLOUR);
        wr16(m, n + 32, uint16_t(tile + 2));
        wr16(m, n + 24, 0x7C00 | COLOUR);
        wr16(m, n + 16, uint16_t(tile + 1));
        wr16(m, n + 8, 0x0800 | COLOUR);
        const uint16_t s = rd16(m, ZOOM_ROWS + 4 + 64 * zoom);
        c->a[2] = ZOOM_ROWS;
        c->d[0] = divs_w_or_keep(c, rd32(m, p + X) - c->d[6], r);
        wr16(m, n + 6, uint16_t(uint16_t(c->d[0]) - s) & 0xFFF);
        c->d[1] = divs_w_or_keep(c, rd32(m, p + Y), r);
        wr16(m, n + 4, uint16_t(uint16_t(c->d[1]) - s) & 0xFFF);
        wr16(m, n + 2, uint16_t(zoom * 257));
        c->a[0] = n;
        wr16(m, n, tile);
        c->d[0] = sx16(rd16(m, p + VX));
        c->d[1] = sx16(rd16(m, p + VY)) + rd32(m, camera::GROUND_DY);
        wr32(m, p + X, rd32(m, p + X) + c->d[0]);
        wr32(m, p + Y, rd32(m, p + Y) + c->d[1]);
      }
    }
    const uint16_t left = uint16_t(c->d[7]);
    w(c->d[7]) = uint16_t(left - 1);
    if (left == 0) break;
  }
  c->a[3] = rec + PUFFS + PUFF_SIZE * PUFF_COUNT;
  return rts(c);
}

}  // namespace kr::puff_emitter
