/* The presentation screen as the twins of its routines and their case
   generators see them: the locals block at negative offsets from a2, the
   particle records, the ROM tables and the lists the screen draws into;
   plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_PRESENTATION_H
#define TVN_TWIN_PRESENTATION_H

#include "emitter_lists.h"
#include "palette.h"

/* Locals, below a2. */
#define BASE_X -4
#define BASE_Y -8
#define SCREEN_FLAGS -9 /* byte: bit 3 picks the panel with two sprites */
#define CHAIN_LENGTH -12 /* long: the high word counts segments less one */
#define LIVE_PARTICLES -16
#define COUNTER_LEFT -20
#define COUNTER_RIGHT -22
#define LEFT_PANEL -26 /* long: word y, then word x */
#define RIGHT_PANEL -30
#define TEXT_ENTRY -34
#define TEXT_CELL -38
#define ITEMS_ZERO -40
#define ITEM_AGE_0 -42
#define CHAIN_X -44
#define CHAIN_Y -46
#define ITEM_X_0 -50 /* longs, 24.8 */
#define ITEM_Y_0 -54
#define ITEM_AGE_1 -56
#define ITEM_X_1 -60
#define ITEM_Y_1 -64
#define ITEM_AGE_2 -66
#define ITEM_X_2 -70
#define ITEM_Y_2 -74
#define ITEM_AGE_3 -76
#define ITEM_X_3 -80
#define ITEM_Y_3 -84
#define ITEM_STEP_X -88
#define ITEM_STEP_Y -92
#define ITEM_COLOURS -96
#define SCREEN_STATE -100
#define FLASH_COUNT -102
#define LOCALS_SIZE 102

/* Where the items converge. */
#define ITEM_END_X 0x3000
#define ITEM_END_Y 2048

/* Particles: 32-byte records; the first 128 go to flat list G, the rest
   through the emitter of list H. */
#define PARTICLES 0x00413008
#define PARTICLE_SIZE 32
#define PARTICLES_G 128
#define PARTICLE_COUNT 179
#define PARTICLE_FREE 255
#define P_X 0
#define P_Y 4
#define P_VX 8
#define P_VY 12
#define P_AGE 16
#define P_FRAME 18
#define P_DEFINITION 20
#define P_AX 24
#define P_AY 28

/* ROM tables. */
#define ITEM_DEFINITIONS 0x000A7514
#define SCREEN_TEXTS 0x000A7530
#define ITEM_COLOUR_TABLES 0x000A6C86
#define CHAIN_FRAMES_1 0x000A6CCC
#define CHAIN_FRAMES_2 0x000A6D68
#define SCREEN_WORD 0x000A77EC
#define SCREEN_MESSAGE 0x000A77F1
#define SCREEN_COLOURS_A 0x000A6A3E
#define SCREEN_COLOURS_B 0x000A6BAE
#define SCREEN_COLOURS_C 0x000A6BEC
#define SCREEN_COLOURS_D 0x000A6C2A
#define SCREEN_COLOURS_E 0x000A6C68

#define PANEL_LEFT 0x000C6FB6
#define PANEL_RIGHT 0x000C6FC2
#define NEAR_SPRITE 0x000C6FCE
#define CHAIN_SPRITE 0x000C6F34

#define LAYER_1_DEPTH 0x004000CE
#define SCREEN_FLIP 0x004022AF

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace presentation {

// A locals block in work RAM, every byte random; a2 at its top.
inline uint32_t locals(TwinCase &c, TwinRng &rng) {
  uint32_t a2 = 0x40A100 + 2 * rng.below(0x1000);
  for (uint32_t a = a2 - LOCALS_SIZE - 2; a < a2; a += 2) c.ram16(a, uint16_t(rng.next()));
  c.a[2] = a2;
  c.sr = uint16_t(0x2700 | rng.below(32));
  return a2;
}

// A flat list's write pointer from empty to full, its count word random.
inline void flat_list(TwinCase &c, TwinRng &rng, uint32_t list, uint32_t end) {
  uint32_t records = (end - list - LIST_RECORDS) / REQUEST_BYTES;
  uint32_t n = rng.one_in(3) ? records - rng.below(3) : rng.below(records + 1);
  c.ram32(list, list + LIST_RECORDS + REQUEST_BYTES * n);
  c.ram16(list + LIST_COUNT, uint16_t(rng.next()));
}

// The screen's state word: waiting, message shown, flashing, or any.
inline uint16_t state(TwinRng &rng) {
  static constexpr uint16_t STATES[] = {0, 0, 1, 0xFFFF};
  return rng.one_in(5) ? uint16_t(rng.next()) : rng.pick(STATES);
}

// An item's age: the edges the routines test, the starting ages, or any
// below the sign bit.
inline uint16_t age(TwinRng &rng) {
  static constexpr uint16_t AGES[] = {0, 1, 10, 219, 220, 221, 230, 260, 300, 340};
  return rng.one_in(2) ? rng.pick(AGES) : uint16_t(rng.below(0x8000));
}

// n colour words at addr, in ROM or RAM.
inline void colours(TwinCase &c, TwinRng &rng, uint32_t addr, uint32_t n, bool rom) {
  for (uint32_t i = 0; i < n; i++) (rom ? c.rom16(addr + 2 * i, palette::word(rng)) : c.ram16(addr + 2 * i, palette::word(rng)));
}

// A palette step of the screen: its colour tables, the component tables as
// the game's are (the reduced copies subtract from them), the queue from
// empty to full, the state and the items' ages and colours.
inline uint32_t palette_case(TwinCase &c, TwinRng &rng) {
  for (uint32_t t : {SCREEN_COLOURS_A, SCREEN_COLOURS_B, SCREEN_COLOURS_C, SCREEN_COLOURS_D}) colours(c, rng, t, 31, true);
  colours(c, rng, SCREEN_COLOURS_E, 15, true);
  palette::component_tables(c, rng);
  uint32_t a2 = locals(c, rng);
  palette::queue_for_blocks(c, rng);
  c.ram16(a2 + SCREEN_STATE, state(rng));
  for (int32_t at : {ITEM_AGE_0, ITEM_AGE_1, ITEM_AGE_2, ITEM_AGE_3}) c.ram16(a2 + at, age(rng));
  uint32_t table = 0x404000 + 2 * rng.below(0x1000);
  colours(c, rng, table, 31, false);
  c.ram32(a2 + ITEM_COLOURS, table);
  return a2;
}

}  // namespace presentation

#endif
#endif
