// The exhaust trail's own frames: it stays with its parent while the
// parent's record keeps its type, then lets its puffs run out three times as
// fast and frees itself; every other frame it draws all its puffs through a
// group entry of the depth list, each puff a 2 x 2 block of sprite tiles.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_diver.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::diver::trail {

inline constexpr uint32_t PARITY = 55;
inline constexpr uint32_t ATTACHED = 0x05C078, LET_GO = 0x05C0BC, DRAW = 0x05C0D2;

inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204, ROOM = 2304;
inline constexpr uint32_t AGE_FRAMES = 0x05C1C8;  // word by age; negative: the puff ends
inline constexpr uint32_t FIRST_TILE = 0xCC878;   // a word
inline constexpr uint32_t ZOOM_BYTES = 0x2EE74, ZOOM_ROWS = 0x35050;
inline constexpr uint16_t COLOUR = 246;
inline constexpr uint8_t GONE_AGE_STEP = 3;

// Every other frame: a group entry at the trail's depth whose draw routine
// writes the puffs. The entry's append returns for the state.
inline int draw_alternate(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t before = rd8(m, rec + PARITY);
  wr8(m, rec + PARITY, uint8_t(before + 1));
  if (!(before & 1)) return rts(c);
  c->d[0] = uint32_t(int32_t(rd32(m, rec + object::POS_Z)) >> 8);
  w(c->d[0]) = uint16_t(c->d[0] + DEPTH_LIFT);
  c->a[0] = DRAW;
  return Kr_02941E(m, c);
}

// Drawn while a puff lives; with none left the record is freed.
inline int search_and_draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = rec + PUFFS;
  c->d[1] = PUFF_COUNT - 1;
  for (;;) {
    if (rd8(m, c->a[0]) != 0) return draw_alternate(m, c);
    c->a[0] += PUFF_SIZE;
    const uint16_t left = uint16_t(c->d[1]);
    w(c->d[1]) = uint16_t(left - 1);
    if (left == 0) break;
  }
  wr16(m, rec + object::TYPE, 0);
  return rts(c);
}

// 0x05C078: let go once the parent's record holds another type or the
// parent says so.
inline int attached(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = rd32(m, rec + PARENT);
  w(c->d[0]) = rd16(m, rec + PARENT_TYPE);
  if (rd16(m, c->a[0]) == uint16_t(c->d[0]) && rd8(m, rec + PARENT_GONE) == 0) return draw_alternate(m, c);
  wr32(m, rec + object::STATE_ROUTINE, LET_GO);
  wr8(m, rec + PARENT_GONE, 0xFF);
  return search_and_draw(m, c);
}

// 0x05C0D2: the puffs written as sprite entries downward from A0, each aged
// as it is drawn; near the end of the entry area the rest wait a frame.
inline int draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[1] = rd32(m, SPRITE_LIST_LIMIT) + ROOM;
  w(c->d[5]) = COLOUR;
  c->d[6] = uint32_t(int32_t(rd32(m, camera::X)) >> 8);
  c->a[3] = rec + PUFFS;
  w(c->d[7]) = PUFF_COUNT - 1;
  const bool gone = rd8(m, rec + PARENT_GONE) != 0;
  for (;;) {
    const uint32_t p = c->a[3];
    if (rd8(m, p) != 0 && c->a[0] > c->a[1]) {
      const uint8_t old = rd8(m, p + 1);
      uint8_t age = uint8_t(old + 1);
      wr8(m, p + 1, age);
      if (gone) {
        age = uint8_t(old + GONE_AGE_STEP);
        wr8(m, p + 1, age);
      }
      w(c->d[4]) = rd16(m, AGE_FRAMES + 2u * age);
      if (int16_t(c->d[4]) < 0) {
        wr8(m, p, 0);
      } else {
        const uint16_t tile = uint16_t(c->d[4] + rd16(m, FIRST_TILE));
        w(c->d[4]) = tile;
        const uint16_t r = uint16_t(rd16(m, p + 2) + DEPTH_LIFT);
        w(c->d[2]) = r;
        c->a[2] = ZOOM_BYTES;
        const uint32_t t = rd8(m, ZOOM_BYTES + r);
        uint32_t zoom = t + 66 - (t >> 2);
        if (zoom > 255) zoom = 255;
        c->d[3] = zoom;
        const uint32_t a0 = c->a[0];
        wr16(m, a0 - 8, 0x7400 | COLOUR);
        wr16(m, a0 - 16, uint16_t(tile + 3));
        wr16(m, a0 - 24, 0xCC00 | COLOUR);
        wr16(m, a0 - 32, uint16_t(tile + 2));
        wr16(m, a0 - 40, 0x7C00 | COLOUR);
        wr16(m, a0 - 48, uint16_t(tile + 1));
        wr16(m, a0 - 56, 0x0800 | COLOUR);
        c->a[2] = ZOOM_ROWS;
        const uint16_t f = rd16(m, ZOOM_ROWS + 64 * zoom + 4);
        w(c->d[1]) = f;
        const uint16_t dx = uint16_t(rd16(m, p + 4) - uint16_t(c->d[6]));
        c->d[0] = divs_w_or_keep(c, sx16(dx) << 8, r);
        wr16(m, a0 - 58, uint16_t(uint16_t(c->d[0]) - f) & 0xFFF);
        c->d[0] = divs_w_or_keep(c, sx16(rd16(m, p + 6)) << 8, r);
        wr16(m, a0 - 60, uint16_t(uint16_t(c->d[0]) - f) & 0xFFF);
        w(c->d[0]) = uint16_t(zoom | zoom << 8);
        wr16(m, a0 - 62, uint16_t(c->d[0]));
        wr16(m, a0 - 64, tile);
        c->a[0] = a0 - 64;
      }
    }
    c->a[3] += PUFF_SIZE;
    const uint16_t left = uint16_t(c->d[7]);
    w(c->d[7]) = uint16_t(left - 1);
    if (left == 0) break;
  }
  return rts(c);
}

}  // namespace kr::diver::trail
