// The presentation screen with side panels: its locals below A2, the four
// trailing items, the particle records and the sprite lists it draws into,
// written once for the routines its interpreted tasks call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/backgrounds/kr_sprite_request.h"
#include "game/system/kr_palette.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::presentation {

// ---- Locals, at A2 less these --------------------------------------------------

inline constexpr uint32_t BASE_X = 4, BASE_Y = 8;  // words
inline constexpr uint32_t FLAGS = 9;               // byte; bit 3: which panel has its second sprite
inline constexpr uint8_t SECOND_SPRITE_LEFT = 0x08;
inline constexpr uint32_t CHAIN_LENGTH = 12;  // long; its high word: the chain's segments less one
inline constexpr uint32_t CHAIN_GROWTH = 0x2001;
inline constexpr uint32_t LIVE_PARTICLES = 16;
inline constexpr uint32_t COUNTER_LEFT = 20, COUNTER_RIGHT = 22;
inline constexpr uint32_t LEFT_PANEL = 26, RIGHT_PANEL = 30;  // longs: the y word, then the x word
inline constexpr uint32_t TEXT_ENTRY = 34, TEXT_CELL = 38;    // longs
inline constexpr uint32_t ZERO_WORD = 40;
inline constexpr uint32_t CHAIN_X = 44, CHAIN_Y = 46;
inline constexpr uint32_t STEP_X = 88, STEP_Y = 92;  // longs
inline constexpr uint32_t ITEM_COLOURS = 96;        // long
inline constexpr uint32_t STATE = 100;              // 0 waiting for a button, 1 message shown, -1 flashing
inline constexpr uint32_t FLASH_COUNT = 102;        // its low byte (A2 - 101) picks the darken step

inline uint32_t local(const tvn_ctx_t *c, uint32_t offset) { return c->a[2] - offset; }

// ---- Items -------------------------------------------------------------------------

// The four items' age word and x and y longs, at A2 less these.
struct item {
  uint32_t age, x, y;
};
inline constexpr item ITEMS[] = {{42, 50, 54}, {56, 60, 64}, {66, 70, 74}, {76, 80, 84}};
inline constexpr uint16_t ITEM_VISIBLE_AGE = 220;  // items 1 to 3 are drawn from it down to 1
inline constexpr uint32_t ITEM_GOAL_X = 0x3000, ITEM_GOAL_Y = 2048;

// The larger of the two counters, unsigned: the digit shown.
inline uint16_t digit(q7mem_t *m, const tvn_ctx_t *c) {
  const uint16_t l = rd16(m, local(c, COUNTER_LEFT)), r = rd16(m, local(c, COUNTER_RIGHT));
  return l > r ? l : r;
}

// The long of a ROM table by digit - 1 in D6.w: -1 takes the long before it.
inline uint32_t by_digit(q7mem_t *m, const tvn_ctx_t *c, uint32_t table) {
  return rd32(m, table + 4 * sx16(c->d[6]));
}

// ---- Particles ---------------------------------------------------------------------

inline constexpr uint32_t PARTICLES = 0x413008, PARTICLE_SIZE = 32;
inline constexpr uint32_t P_X = 0, P_Y = 4, P_VX = 8, P_VY = 12, P_AGE = 16, P_FRAME = 18, P_DEFINITION = 20;
inline constexpr uint32_t P_AX = 24, P_AY = 28;
inline constexpr uint16_t FREE_PARTICLE = 255;
inline constexpr uint32_t FIRST_LIST_PARTICLES = 128, ALL_PARTICLES = 179;

inline uint32_t particle(uint32_t n) { return PARTICLES + PARTICLE_SIZE * n; }

// ---- Sprites -----------------------------------------------------------------------

inline constexpr uint16_t COLOUR = 0x120;
inline constexpr uint32_t LEFT_DEFINITION = 0xC6FB6, RIGHT_DEFINITION = 0xC6FC2;

// The flat lists of the side panels (the panel, then its second sprite).
inline constexpr flat::list PANEL_LIST{0x406338, 0x4065BE}, SECOND_LIST{0x4065BE, 0x406664};
inline constexpr uint32_t PANEL_DRAW = draw::DRAW_032542;

// One panel: its position long, its counter and definition, and whether its
// second sprite goes with flag bit 3 set or clear.
struct panel {
  uint32_t position, counter, definition;
  bool second_when_set;
};
inline constexpr panel PANELS[] = {{LEFT_PANEL, COUNTER_LEFT, LEFT_DEFINITION, true},
                                   {RIGHT_PANEL, COUNTER_RIGHT, RIGHT_DEFINITION, false}};

inline bool has_second(q7mem_t *m, const tvn_ctx_t *c, const panel &p) {
  return ((rd8(m, local(c, FLAGS)) & SECOND_SPRITE_LEFT) != 0) == p.second_when_set;
}

// The screen's own append (`queue_entry`): the sprite of the 24.8 position
// D0/D1, D3.w colour, D5.w frame and definition A0 into list L with no zoom;
// a full list leaves D0.w = D1.w = 0x7FF and stores nothing.
template <flat::list L>
inline void queue_entry(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t p = rd32(m, L.header);
  if (p >= L.end) {
    w(c->d[0]) = flat::OFF_SCREEN;
    w(c->d[1]) = flat::OFF_SCREEN;
    return;
  }
  wr16(m, L.header + 4, uint16_t(rd16(m, L.header + 4) + 1));
  flat::camera_relative(m, c);
  store_sprite_request(m, c, p, 0, PANEL_DRAW);
  wr32(m, L.header, p + 20);
}

// ---- Sprite chains -------------------------------------------------------------------

inline constexpr uint32_t CHAIN_DEFINITION = 0xC6F34;
// D0-D6 and A0-A2: what the chains and the particle drawing keep.
inline constexpr uint16_t DRAW_SAVES = D(0) | D(1) | D(2) | D(3) | D(4) | D(5) | D(6) | A(0) | A(1) | A(2);

// A chain of the high word of A2 - 12 plus one segments, each a triplet
// {dx, dy, frame} of the list at Frames summed into A2 - 44 and A2 - 46 and
// drawn by request(), which places the sprite from those sums; the chain
// then grows. A3 ends past the last triplet used.
template <uint32_t Frames, typename Request>
inline int chain(q7mem_t *m, tvn_ctx_t *c, Request request) {
  movem_push<4>(m, c, 7, DRAW_SAVES);
  wr16(m, local(c, CHAIN_X), 0);
  wr16(m, local(c, CHAIN_Y), 0);
  c->a[3] = Frames;
  for (uint32_t n = 0; n <= rd16(m, local(c, CHAIN_LENGTH)); n++, c->a[3] += 6) {
    wr16(m, local(c, CHAIN_X), uint16_t(rd16(m, local(c, CHAIN_X)) + rd16(m, c->a[3])));
    wr16(m, local(c, CHAIN_Y), uint16_t(rd16(m, local(c, CHAIN_Y)) + rd16(m, c->a[3] + 2)));
    c->a[0] = CHAIN_DEFINITION;
    w(c->d[3]) = COLOUR;
    w(c->d[5]) = rd16(m, c->a[3] + 4);
    KR_TRY(request());
  }
  wr32(m, local(c, CHAIN_LENGTH), rd32(m, local(c, CHAIN_LENGTH)) + CHAIN_GROWTH);
  movem_pop<4>(m, c, 7, DRAW_SAVES);
  return rts(c);
}

// ---- Palette steps ---------------------------------------------------------------------

inline bool waiting_for_button(q7mem_t *m, const tvn_ctx_t *c) { return rd16(m, local(c, STATE)) == 0; }

// Blocks of 31 colours darkened by step through the producer, then returns.
template <size_t N>
inline int darken(q7mem_t *m, tvn_ctx_t *c, uint16_t step, const uint16_t (&offsets)[N], uint32_t ret) {
  w(c->d[2]) = step;
  KR_TRY(pal::darken_blocks(m, c, Kr_002D44, offsets, ret));
  return rts(c);
}

}  // namespace kr::presentation
