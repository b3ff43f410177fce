// The depth-sorted sprite list that screen code appends to: its counters and
// the emitter at 0x02EB26, written once for every routine that draws with it.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_sprite_request.h"
#include "native/kr_helpers.h"

namespace kr::depth {

// depth_sprite_list: the count word (entries less one, -1 when empty), the
// key write pointer ({word entry number, word depth}) and the request write
// pointer (20-byte sprite_request records).
inline constexpr uint32_t COUNT = 0x4056E6;
inline constexpr uint32_t KEY_PTR = 0x4056E8;
inline constexpr uint32_t REQUEST_PTR = 0x4056EC;
inline constexpr int16_t LAST_FREE_COUNT = 126;  // count word at which one more still fits

inline constexpr uint32_t KEY_SIZE = 4;
inline constexpr uint32_t REQUEST_SIZE = 20;
inline constexpr uint32_t DRAW_SPRITE = 0x0326E4;  // draw routine of a zoomed sprite
inline constexpr uint16_t OFF_SCREEN = 0x07FF;

// Appends the sprite of D0.w x, D1.w y, D2.w depth, D3.w colour, D4.w zoom,
// D5.w frame and definition A0, as the emitter's body does once its caller
// is in: D6 is kept on the stack meanwhile. A full list or a depth that is
// not positive stores nothing and moves the sprite off screen.
inline void emit(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[6]);
  const int16_t count = int16_t(rd16(m, COUNT));
  if (count > LAST_FREE_COUNT || int16_t(c->d[2]) <= 0) {
    w(c->d[0]) = OFF_SCREEN;
    w(c->d[1]) = OFF_SCREEN;
    w(c->d[2]) = 0xFFFF;
  } else {
    const uint16_t entry = uint16_t(count + 1);
    wr16(m, COUNT, entry);
    const uint32_t key = rd32(m, KEY_PTR);
    wr16(m, key, entry);
    wr16(m, key + 2, uint16_t(c->d[2]));
    wr32(m, KEY_PTR, key + KEY_SIZE);
    const uint32_t r = rd32(m, REQUEST_PTR);
    store_sprite_request(m, c, r, uint16_t(c->d[4]), uint16_t(c->d[3]), DRAW_SPRITE);
    c->a[1] = r + REQUEST_SIZE;
    wr32(m, REQUEST_PTR, c->a[1]);
  }
  c->d[6] = pop32(m, c);
}

// The emitter as a subroutine: called with its return address ret.
inline void sKr_02EB26(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  emit(m, c);
  pop32(m, c);
}

}  // namespace kr::depth
