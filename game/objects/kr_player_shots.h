// The players' twin-beam shots: eight 32-byte slots per player behind a
// 16-byte block header, the shot rows in ROM by strength, and the firing
// that fills a slot. Written once for the shot routines.
#pragma once

#include <cstdint>

#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"

namespace kr::shots {

inline constexpr uint32_t BLOCK[2] = {0x404D18, 0x404E28};
inline constexpr uint32_t BLOCK_HEADER = 16, SLOT_SIZE = 32, SLOT_COUNT = 8;
inline constexpr uint32_t COUNTER[2] = {0x404F38, 0x404F3A};
inline constexpr uint32_t SOUND_STRENGTH = 0x404F3C;  // byte: player 1's shot this frame, 255 none
inline constexpr uint8_t NO_SHOT = 255;
inline constexpr uint16_t CREDIT[2] = {0x4000, 0x8000};
inline constexpr uint32_t SHOT_ROUTINE = 0x275A0;

// Slot fields.
inline constexpr uint32_t STEP = 0, FLAGS = 2, SPARKS = 3, STRENGTH = 4, DAMAGE = 6, X = 8, Y = 12;
inline constexpr uint32_t OUTER = 16, GAP = 20, HALF_HEIGHT = 24, TILE_OFFSET = 28, WIDTH_CLASS = 30;
inline constexpr uint16_t FREE = 0x8000;
inline constexpr uint8_t BOTH_BEAMS = 3;
inline constexpr uint16_t STRONGEST = 5;

// ROM tables by strength.
inline constexpr uint32_t ROWS = 0x274C4, ROW_SIZE = 16;  // damage, y offset, W, G, H >> 8, tile offset, class
inline constexpr uint32_t SHARED_DAMAGE = 0x27524;        // with both players in the game
inline constexpr uint32_t SOUNDS = 0x27530, SECOND_SOUNDS = 0x2753C;

inline uint32_t slot(unsigned p, unsigned k) { return BLOCK[p] + BLOCK_HEADER + SLOT_SIZE * k; }

// The shot sound of player p at strength s: player 2 adds none to a shot of
// the strength player 1 fired this frame. Returns whether a request is made.
inline bool shot_sound(q7mem_t *m, unsigned p, uint16_t s, uint16_t *code) {
  if (p == 0) {
    wr8(m, SOUND_STRENGTH, uint8_t(s));
    *code = rd16(m, SOUNDS + 2u * s);
    return true;
  }
  const uint8_t first = rd8(m, SOUND_STRENGTH);
  if (first == s) return false;
  *code = rd16(m, (first & 0x80 ? SOUNDS : SECOND_SOUNDS) + 2u * s);
  return true;
}

// Fires a shot of player D3.w (0 player 1) at D0, D1 with strength D2.w:
// A1 = its slot, 0 when all eight are busy. Its sound request carries no
// handler, so a request the gate lets through is left to the interpreter.
inline int fire(q7mem_t *m, tvn_ctx_t *c) {
  const unsigned p = uint16_t(c->d[3]) != 0;
  const uint16_t count = rd16(m, COUNTER[p]);
  wr16(m, COUNTER[p], uint16_t(count + 1));
  c->a[1] = 0;
  for (unsigned k = 0; k < SLOT_COUNT && !c->a[1]; k++)
    if (rd16(m, slot(p, k) + STEP) & FREE) c->a[1] = slot(p, k);
  const uint32_t s = c->a[1];
  if (!s) return 0;
  const uint16_t strength = uint16_t(c->d[2]) < STRONGEST ? uint16_t(c->d[2]) : STRONGEST;
  wr16(m, s + STEP, uint16_t((2 * count + 2) & 15));
  wr8(m, s + FLAGS, BOTH_BEAMS);
  wr8(m, s + SPARKS, 0);
  wr16(m, s + STRENGTH, strength);
  uint16_t code;
  if (shot_sound(m, p, strength, &code) && sound::gate_passes(m)) return -1;
  const uint32_t row = ROWS + ROW_SIZE * strength;
  const bool shared = rd8(m, PLAYER_IN_GAME[0]) && rd8(m, PLAYER_IN_GAME[1]);
  const uint16_t damage = shared ? rd16(m, SHARED_DAMAGE + 2u * strength) : rd16(m, row);
  wr16(m, s + DAMAGE, uint16_t(CREDIT[p] + damage));
  wr32(m, s + X, c->d[0]);
  wr32(m, s + Y, c->d[1] + sx16(rd16(m, row + 2)) * 256);
  wr32(m, s + OUTER, uint32_t(rd16(m, row + 4)) << 8);
  wr32(m, s + GAP, uint32_t(rd16(m, row + 6)) << 8);
  wr32(m, s + HALF_HEIGHT, uint32_t(rd16(m, row + 8)) << 8);
  wr16(m, s + TILE_OFFSET, rd16(m, row + 10));
  wr16(m, s + WIDTH_CLASS, rd16(m, row + 12));
  return 0;
}

}  // namespace kr::shots
