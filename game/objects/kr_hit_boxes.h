// The player shots' hit-box table and the tests run against it and against
// the players' boxes: an object's box against the shots (damage summed and
// credited), against the players' bodies, a shield that stops shots, and a
// point against a player box.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"

namespace kr::hits {

inline constexpr uint32_t COUNT = 0x404308;  // index of the last entry, -1 empty
inline constexpr uint32_t WRITE_PTR = 0x40430C;
inline constexpr uint32_t TABLE = 0x404310;
inline constexpr uint32_t ENTRY_SIZE = 32, ENTRY_SHIFT = 5;

// Entry fields: the whole shot's bounds, y first; a two-beam shot has a gap
// between its left beam (to SPLIT_LEFT) and its right beam (from SPLIT_RIGHT).
inline constexpr uint32_t Y_MIN = 0, Y_MAX = 4, X_MIN = 8, X_MAX = 12, PARTS = 16, DAMAGE = 18;
inline constexpr uint32_t SPLIT_LEFT = 20, SPLIT_RIGHT = 24, FLAGS_PTR = 28;

// shot_flags: which beams may still hit and which have hit.
inline constexpr uint8_t LEFT_ALIVE = 1, RIGHT_ALIVE = 2, LEFT_HIT = 4, RIGHT_HIT = 8;

inline constexpr uint16_t AMOUNT = 0x3FFF, CREDITS = 0xC000;

// The box D2..D5: x min, x max, y min, y max.
struct box {
  int32_t x_min, x_max, y_min, y_max;
};
inline box box_of(const tvn_ctx_t *c) {
  return {int32_t(c->d[2]), int32_t(c->d[3]), int32_t(c->d[4]), int32_t(c->d[5])};
}

// An object's box D2..D5 from its position and half sizes.
inline void object_box(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  const uint32_t o = c->a[4];
  c->d[2] = rd32(m, o + POS_X) - rd32(m, o + HIT_HALF_W);
  c->d[3] = rd32(m, o + POS_X) + rd32(m, o + HIT_HALF_W);
  c->d[4] = rd32(m, o + POS_Y) - rd32(m, o + HIT_HALF_H);
  c->d[5] = rd32(m, o + POS_Y) + rd32(m, o + HIT_HALF_H);
}

inline int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }

// Whether a table entry's whole-shot bounds overlap the box.
inline bool overlaps(q7mem_t *m, uint32_t e, const box &b) {
  return at(m, e + Y_MIN) < b.y_max && at(m, e + Y_MAX) >= b.y_min && at(m, e + X_MIN) < b.x_max &&
         at(m, e + X_MAX) >= b.x_min;
}

// Runs visit(entry) for every entry up to the closed table's last one.
template <typename Visit>
inline void for_each_entry(q7mem_t *m, Visit visit) {
  const int16_t last = int16_t(rd16(m, COUNT));
  for (int32_t i = 0; i <= last; i++) visit(TABLE + ENTRY_SIZE * uint32_t(i));
}

// One damage word more in the sum: amounts saturate, credits are ORed.
inline uint16_t add_damage(uint16_t sum, uint16_t d) {
  uint32_t amount = uint32_t(sum & AMOUNT) + (d & AMOUNT);
  if (amount > AMOUNT) amount = AMOUNT;
  return uint16_t(((sum | d) & CREDITS) + amount);
}

// The shot loop: every beam overlapping the box D2..D5 that may still hit
// does, is marked as having hit and adds its damage word to D1.w; with no
// player targetable the shots are spent all the same but D1.w stays 0. D7,
// the loop's counter, is kept.
inline void shot_loop(q7mem_t *m, tvn_ctx_t *c) {
  const box b = box_of(c);
  w(c->d[1]) = 0;
  for_each_entry(m, [&](uint32_t e) {
    if (!overlaps(m, e, b)) return;
    const uint32_t flags = rd32(m, e + FLAGS_PTR);
    const uint16_t d = rd16(m, e + DAMAGE);
    unsigned hits = 0;
    if (rd16(m, e + PARTS) != 0) {
      if (at(m, e + SPLIT_LEFT) >= b.x_min && (rd8(m, flags) & LEFT_ALIVE)) {
        wr8(m, flags, uint8_t((rd8(m, flags) & 0xFA) | LEFT_HIT));
        hits++;
      }
      if (at(m, e + SPLIT_RIGHT) < b.x_max && (rd8(m, flags) & RIGHT_ALIVE)) {
        wr8(m, flags, uint8_t((rd8(m, flags) & 0xF5) | RIGHT_HIT));
        hits++;
      }
    } else if (rd8(m, flags) & (LEFT_ALIVE | RIGHT_ALIVE)) {
      wr8(m, flags, uint8_t((rd8(m, flags) & 0xF0) | LEFT_HIT | RIGHT_HIT));
      hits++;
    }
    for (; hits; hits--) {
      w(c->d[1]) = add_damage(uint16_t(c->d[1]), d);
      if (rd8(m, kr::PLAYERS_TARGETABLE) == 0) w(c->d[1]) = 0;
    }
  });
}

// The shield: beams overlapping the box D2..D5 can no longer hit.
inline void stop_shots(q7mem_t *m, tvn_ctx_t *c) {
  const box b = box_of(c);
  for_each_entry(m, [&](uint32_t e) {
    if (!overlaps(m, e, b)) return;
    const uint32_t flags = rd32(m, e + FLAGS_PTR);
    uint8_t keep = 0xFF;
    if (rd16(m, e + PARTS) != 0) {
      if (at(m, e + SPLIT_LEFT) >= b.x_min) keep &= uint8_t(~LEFT_ALIVE);
      if (at(m, e + SPLIT_RIGHT) < b.x_max) keep &= uint8_t(~RIGHT_ALIVE);
    } else {
      keep = uint8_t(~(LEFT_ALIVE | RIGHT_ALIVE));
    }
    wr8(m, flags, rd8(m, flags) & keep);
  });
}

inline bool targetable(q7mem_t *m, unsigned p) { return rd8(m, kr::PLAYERS_TARGETABLE) >> p & 1; }

// Player contact: every targetable player whose body_box touches the box
// D2..D5 is marked hit; D0 = -1 when any was, else 0.
inline void body_contact(q7mem_t *m, tvn_ctx_t *c) {
  const box b = box_of(c);
  c->d[0] = 0;
  for (unsigned p = 0; p < 2; p++) {
    const uint32_t r = player::RECORD[p], bb = r + player::BODY_BOX;
    if (!targetable(m, p)) continue;
    if (at(m, bb) < b.x_max && at(m, bb + 4) >= b.x_min && at(m, bb + 8) < b.y_max && at(m, bb + 12) >= b.y_min) {
      wr8(m, r + player::HIT_FLAG, rd8(m, r + player::HIT_FLAG) | player::HIT);
      c->d[0] = 0xFFFFFFFF;
    }
  }
}

// Whether player p's box at `offset` ({x min, x max, y min, y max}) holds
// the point: from each minimum up to, not including, the maximum, y tested
// first.
inline bool point_in_player_box(q7mem_t *m, unsigned p, uint32_t offset, int32_t x, int32_t y) {
  const uint32_t box = player::RECORD[p] + offset;
  auto within = [&](uint32_t lo, int32_t v) { return at(m, lo) <= v && v < at(m, lo + 4); };
  return within(box + 8, y) && within(box, x);
}

}  // namespace kr::hits
