// The rotating-part boss's part drawing, shared by the body, which runs its
// head inline, and the part drawing routine itself.
#pragma once

#include "game/enemies2/kr_rotor_boss.h"

namespace kr::rotor_boss {

inline constexpr uint32_t LINK_SPRITE = 0xC30C0, PIVOT_SPRITE = 0xC3102, TIP_SPRITE = 0xC3184, HEAD_SPRITE = 0xC3244;
inline constexpr uint32_t LINK_DEPTH[4] = {0x3F00, 0x3000, 0x2000, 0x1000};
inline constexpr uint16_t FLASH_COLOUR = 2;

// The link frame: 16 frames a turn of the part's direction, in the low byte.
inline void link_frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint16_t dir = rd16(m, c->a[3] + DIRECTION);
  w(c->d[5]) = uint16_t((dir & 0xFF00) | uint8_t(uint8_t(dir + 8) >> 4));
}

// The piece frame: 32 frames a turn of a 14-bit angle.
inline void piece_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t angle_field) {
  const uint16_t a = rd16(m, c->a[3] + angle_field);
  w(c->d[5]) = uint16_t((((a >> 4) + 16) & 0x3FF) >> 5);
}

// A hit flash counting down: colour 2 while it lasts.
inline void flash_colour(q7mem_t *m, tvn_ctx_t *c, uint32_t flash_field) {
  const uint32_t at = c->a[3] + flash_field;
  const int16_t f = int16_t(rd16(m, at));
  if (f < 0) return;
  wr16(m, at, uint16_t(f - 1));
  if (f - 1 >= 0) c->d[3] = FLASH_COLOUR;
}

// One piece's two requests: the position saved around the first and given
// back for the second; colour2 < 0 keeps what D3 holds.
inline int two_requests(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn first, uint32_t ret1, tvn_native_fn second,
                        uint32_t ret2, uint16_t colour, int32_t colour2) {
  w(c->d[3]) = colour;
  movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
  KR_TRY(call(m, c, ret1, first));
  movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
  w(c->d[3]) = colour;
  if (colour2 >= 0) w(c->d[3]) = uint16_t(colour2);
  return call(m, c, ret2, second);
}

// Link n (1..4) of the part at A3 from part_base.
inline void link_position(q7mem_t *m, tvn_ctx_t *c, unsigned n) {
  const uint32_t rec = c->a[4], p = c->a[3];
  c->d[0] = rd32(m, rec + PART_BASE_X) + n * rd32(m, p + LINK_STEP);
  c->d[1] = rd32(m, rec + PART_BASE_Y) + n * rd32(m, p + LINK_STEP + 4);
  c->d[2] = LINK_DEPTH[n - 1];
  c->a[0] = LINK_SPRITE;
  link_frame(m, c);
}

// A piece at part_base plus the offset pair at offset, on the plane.
inline void piece_position(q7mem_t *m, tvn_ctx_t *c, uint32_t offset) {
  const uint32_t rec = c->a[4], p = c->a[3];
  c->d[0] = rd32(m, rec + PART_BASE_X) + rd32(m, p + offset);
  c->d[1] = rd32(m, rec + PART_BASE_Y) + rd32(m, p + offset + 4);
}

// A piece at its offset pair on the plane, with the frame of its angle and
// its sprite, ready for its requests.
inline void place_piece(q7mem_t *m, tvn_ctx_t *c, uint32_t offset, uint32_t angle_field, uint32_t sprite) {
  piece_position(m, c, offset);
  c->d[2] = 0;
  piece_frame(m, c, angle_field);
  c->a[0] = sprite;
}

}  // namespace kr::rotor_boss
