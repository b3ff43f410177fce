// Cases of the item carrier: its sway and descent about the low flight's
// edge, the shots around its box (destroyed or not, its hit flash at each
// value), each item type dropped into slots free or taken, its body, ground
// image and carried item drawn into lists near full, and the screen's edge.
#pragma once

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/carrier.h"
#include "tests/game/twins/ground_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/item_frames_cases.h"
#include "tests/game/twins/trig.h"

namespace carrier_cases {

constexpr uint32_t CARRIER = hitbox_cases::OBJECT;

// The carrier in flight at a4 and everything its frame reads.
inline void flight(TwinCase &c, TwinRng &rng) {
  ground_cases::plane_record(c, rng, CARRIER, POS_X, true);
  item_frames_cases::four_layers(c);
  const uint32_t x = item_frames_cases::written32(c, CARRIER + POS_X);
  c.ram16(CARRIER + OBJECT_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(CARRIER + SWAY_CENTRE, x);
  c.ram8(CARRIER + SWAY_PHASE, uint8_t(rng.next()));
  static constexpr int32_t HEIGHTS[] = {-0xA000, -0x9FFF, -0xA001, START_Y};
  int32_t y = rng.one_in(3) ? rng.pick(HEIGHTS) : int32_t(item_frames_cases::written32(c, CARRIER + POS_Y));
  c.ram32(CARRIER + POS_Y, uint32_t(y));
  c.ram32(CARRIER + VEL_Y, uint32_t(rng.range(-0x900, 0x100)));
  trig::table(c, rng);
  int32_t w = rng.one_in(2) ? START_HALF_WIDTH : rng.range(0, 0x1800);
  int32_t h = rng.one_in(2) ? START_HALF_HEIGHT : rng.range(0, 0x1800);
  c.ram32(CARRIER + HALF_WIDTH, uint32_t(w));
  c.ram32(CARRIER + HALF_HEIGHT, uint32_t(h));
  int32_t cx = int32_t(x), reach = 0x1000;
  bullet_cases::Box b = {{cx - w - reach, cx + w + reach, y - h - reach, y + h + reach}};
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  static constexpr uint16_t POINTS[] = {START_HIT_POINTS, 0, 1, 0x30, 0x7FFF};
  c.ram16(CARRIER + HIT_POINTS, rng.one_in(2) ? rng.pick(POINTS) : uint16_t(rng.below(60)));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x7FFF, 0x8000};
  c.ram16(CARRIER + HIT_FLASH, rng.pick(FLASHES));
  c.ram16(CARRIER + CARRIER_ANIMATION, uint16_t(rng.one_in(3) ? rng.next() : rng.below(32)));
  for (uint32_t i = 0; i < 16; i++) c.rom32(CARRIER_BODIES + 4 * i, rng.next());
  emitter_cases::list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
  c.ram32(CARRIER + ITEM_EMITTER, CARRIED_EMITTER);
  c.ram32(CARRIER + ITEM_SPRITE, rng.next());
  c.ram16(CARRIER + ITEM_FRAMES, uint16_t(rng.below(9)));
  c.ram32(CARRIER + ITEM_FRAME_ACC, uint32_t(rng.below(10)) << 16 | rng.below(0x10000));
  c.ram8(0x40230A, uint8_t(rng.one_in(6) ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram8(CARRIER + ITEM_CARRIED, uint8_t(rng.below(5)));
  items_cases::slots(c, rng);
  items_cases::routines(c, rng);
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  awards_cases::scores(c, rng);
  c.ram16(CARRIER + CARRIER_SPREAD, uint16_t(rng.next()));
}

// The carrier's start: its random long's bytes giving offsets near either
// targetable player's screen x or far from it (all four refused now and
// then: the last one taken), either player or both or none targetable,
// the item types whose ROM rows lie before the routine, then the flight's
// first frame.
inline void start(TwinCase &c, TwinRng &rng) {
  flight(c, rng);
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(6) ? rng.next() : rng.below(4)));
  const bool edge = rng.one_in(4);
  int16_t px[2];
  for (int p = 0; p < 2; p++) {
    px[p] = edge ? int16_t(p ? 30 : -30) : int16_t(rng.one_in(8) ? rng.next() : uint32_t(rng.range(-110, 110)));
    c.ram16((p ? PLAYER_2 : PLAYER_1) + PLAYER_SCREEN_X, uint16_t(px[p]));
  }
  uint32_t r = 0;
  for (int i = 0; i < 4; i++) {
    uint32_t b = rng.next() & 0xFF;
    if (rng.one_in(2)) {
      // An offset at a player's distance of 40 or 41, or on it.
      static constexpr int32_t NEAR[] = {-41, -40, 0, 40, 41, -39, 39};
      int32_t l = px[rng.below(2)] + rng.pick(NEAR);
      b = (uint32_t(l + 64) & 0x7F) | (rng.next() & 0x80);
    }
    r = r << 8 | b;
  }
  c.ram32(0x004000F6, r);
  uint8_t type = uint8_t(rng.below(4));
  c.ram8(CARRIER + ITEM_CARRIED, type);
  for (uint32_t t = 0; t < 4; t++) {
    uint32_t row = CARRIER_ROWS + 12 * t;
    c.rom32(row, rng.next());
    c.rom32(row + 4, CARRIED_EMITTER);
    c.rom32(row + 8, uint32_t(rng.next() & 0xFFFF0000) | rng.below(9));
  }
}

}  // namespace carrier_cases
