// Cases of the collision tests: a box, the shot table's entries around it
// (one-box and two-beam, overlapping by a unit, touching or missing by one
// on each side, beams reaching the box or leaving it in their gap), shot
// flags in every state, damage words that saturate, and the players' boxes
// around the box with any of them targetable.
#pragma once

#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/hitbox.h"

namespace hitbox_cases {

using bullet_cases::Box;
using bullet_cases::near;

constexpr uint32_t FLAGS = 0x41A002;  // the shots' flags bytes, 32 apart
constexpr uint32_t OBJECT = 0x413C08; // the object tested

// A box anywhere, now and then of no width or height.
inline Box box(TwinRng &rng) {
  int32_t x = rng.range(-0x20000, 0x20000), y = rng.range(-0x20000, 0x20000);
  int32_t w = rng.one_in(8) ? 0 : rng.range(0, 0x1800), h = rng.one_in(8) ? 0 : rng.range(0, 0x1800);
  return {{x - w, x + w, y - h, y + h}};
}

// Two bounds on or beside the box's lo..hi, in order.
inline std::pair<int32_t, int32_t> bounds(TwinRng &rng, int32_t lo, int32_t hi) {
  int32_t a = near(rng, lo, hi), b = near(rng, lo, hi);
  if (rng.one_in(3)) b = int32_t(uint32_t(a) + uint32_t(rng.range(0, 0x1000)));
  return {std::min(a, b), std::max(a, b)};
}

// The damage word of a shot: the examples' amounts, the edges, any.
inline uint16_t damage(TwinRng &rng) {
  static constexpr uint16_t WORDS[] = {0x7000, 0xA000, 0x4001, 0x8001, 0x3FFF, 0xFFFF, 0x0000, 0xC000};
  if (rng.one_in(3)) return rng.pick(WORDS);
  return uint16_t(rng.below(4) << 14 | (rng.one_in(2) ? rng.below(0x40) : rng.below(0x4000)));
}

// The table: empty or holding 1 to 64 entries near box b, and its flags.
inline void table(TwinCase &c, TwinRng &rng, const Box &b) {
  static constexpr uint16_t EMPTY[] = {0xFFFF, 0x8000};
  int32_t entries = rng.one_in(10) ? 0 : rng.one_in(6) ? SHOT_BOX_MAX : rng.range(1, 12);
  c.ram16(SHOT_BOX_COUNT, entries ? uint16_t(entries - 1) : rng.pick(EMPTY));
  for (int32_t i = 0; i < SHOT_BOX_MAX; i++) {
    uint32_t at = SHOT_BOXES + SHOT_BOX_BYTES * uint32_t(i);
    if (i >= entries) {  // never read
      for (uint32_t k = 0; k < SHOT_BOX_BYTES; k += 4) c.ram32(at + k, rng.next());
      continue;
    }
    auto [y0, y1] = bounds(rng, b.b[2], b.b[3]);
    auto [x0, x1] = bounds(rng, b.b[0], b.b[1]);
    auto [left, right] = bounds(rng, b.b[0], b.b[1]);
    if (rng.one_in(4)) left = b.b[0] - 1 - rng.below(3), right = b.b[1] + 1 + rng.below(3);  // the box in the gap
    c.ram32(at + SHOT_Y_MIN, uint32_t(y0));
    c.ram32(at + SHOT_Y_MAX, uint32_t(y1));
    c.ram32(at + SHOT_X_MIN, uint32_t(std::min(x0, left)));
    c.ram32(at + SHOT_X_MAX, uint32_t(std::max(x1, right)));
    static constexpr uint16_t PARTS[] = {0, 0, 1, 1, 0x8000};
    c.ram16(at + SHOT_PARTS, rng.pick(PARTS));
    c.ram16(at + SHOT_DAMAGE, damage(rng));
    c.ram32(at + SHOT_SPLIT_LEFT, uint32_t(left));
    c.ram32(at + SHOT_SPLIT_RIGHT, uint32_t(right));
    // Now and then two entries share one shot's flags.
    uint32_t flags = FLAGS + SHOT_BOX_BYTES * uint32_t(rng.one_in(8) ? rng.below(uint32_t(i) + 1) : uint32_t(i));
    c.ram32(at + SHOT_FLAGS_PTR, flags);
  }
  static constexpr uint8_t STATES[] = {3, 1, 2, 0, 0x0F, 0xF3, 0x07, 0x0B};
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram8(FLAGS + SHOT_BOX_BYTES * i, rng.one_in(2) ? rng.pick(STATES) : uint8_t(rng.next()));
}

// Which players may be hit: none, either, both, or any byte.
inline void targetable(TwinCase &c, TwinRng &rng) {
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(6) ? rng.next() : rng.below(4)));
}

// Both players' boxes at \offset on or beside box b (the second now and
// then the first's), and their hit flags.
inline void player_boxes(TwinCase &c, TwinRng &rng, const Box &b, uint32_t offset) {
  const uint32_t player[] = {PLAYER_1, PLAYER_2};
  Box first{};
  for (int p = 0; p < 2; p++) {
    auto [x0, x1] = bounds(rng, b.b[0], b.b[1]);
    auto [y0, y1] = bounds(rng, b.b[2], b.b[3]);
    Box pb = {{x0, x1, y0, y1}};
    if (p == 1 && rng.one_in(4)) pb = first;
    first = pb;
    for (uint32_t i = 0; i < 4; i++) c.ram32(player[p] + offset + 4 * i, uint32_t(pb.b[i]));
    c.ram8(player[p] + PLAYER_HIT, uint8_t(rng.next()));
  }
}

// The box in d2..d5.
inline void box_registers(TwinCase &c, const Box &b) {
  for (int i = 0; i < 4; i++) c.d[2 + i] = uint32_t(b.b[i]);
}

// The object at a4 whose position and half sizes make box b.
inline Box object(TwinCase &c, TwinRng &rng) {
  int32_t x = rng.range(-0x20000, 0x20000), y = rng.range(-0x20000, 0x20000);
  int32_t w = rng.one_in(8) ? 0 : rng.range(0, 0x1800), h = rng.one_in(8) ? 0 : rng.range(0, 0x1800);
  c.a[4] = OBJECT;
  c.ram32(OBJECT + OBJECT_X, uint32_t(x));
  c.ram32(OBJECT + OBJECT_Y, uint32_t(y));
  c.ram32(OBJECT + OBJECT_HALF_W, uint32_t(w));
  c.ram32(OBJECT + OBJECT_HALF_H, uint32_t(h));
  return {{x - w, x + w, y - h, y + h}};
}

// A box in d2..d5 against the table, anyone targetable or not.
inline void box_case(TwinCase &c, TwinRng &rng) {
  Box b = box(rng);
  box_registers(c, b);
  table(c, rng, b);
  targetable(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace hitbox_cases
