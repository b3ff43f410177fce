// The hatch carrier: a large enemy whose interpreted states call these
// service routines with A4 = its record. A row of eight gun hatches, each
// turning one of four sides outward per cycle, a body with an engine, two
// wings (guns, the right one a beam) and a core with an 80-frame attack
// cycle.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::hatch_carrier {

using namespace kr::object;

// ---- Carrier fields ------------------------------------------------------

inline constexpr uint32_t FRAME_COUNTER = 96;      // word
inline constexpr uint32_t ENGINE2_COUNTER = 102;   // word 0..47
inline constexpr uint32_t ENGINE_COUNTER = 130;    // word 0..47
inline constexpr uint32_t BEAM_REQUEST = 132, BEAM_ON = 133;  // bytes
inline constexpr uint32_t HATCH_ARMED = 134;       // byte
inline constexpr uint32_t ENGINE_LOCKABLE = 135;   // byte
inline constexpr uint32_t RAPID_FIRE = 138;        // byte
inline constexpr uint32_t SCRATCH_X = 160, SCRATCH_Y = 164, SCRATCH_ATTR = 168, SCRATCH_FRAME = 172;
inline constexpr uint32_t SCRATCH_ZOOM = 174;      // word
// The engine's y and depth, which the caller leaves in the scratch longs.
inline constexpr uint32_t ENGINE_Y = SCRATCH_X, ENGINE_Z = SCRATCH_Y;
inline constexpr uint32_t HATCH_DELAY = 184;       // word, -1 once over
inline constexpr uint32_t ENGINE2_Y = 184, ENGINE2_Z = 188, ENGINE2_ATTR = 192, ENGINE2_FRAME = 196;
inline constexpr uint32_t ROOT_FRAME = 184;        // word
inline constexpr uint32_t HATCH_Y_OFFSET = 204;    // long
inline constexpr uint32_t RIGHT_OPENING = 208, LEFT_OPENING = 210;  // words
inline constexpr uint32_t RIGHT_FRAMES = 212, LEFT_FRAMES = 214;    // words
inline constexpr uint32_t GUN_PACING = 224;        // word
inline constexpr uint32_t BEAM_ZOOM = 234;         // word: x zoom low byte, y zoom high byte
inline constexpr uint32_t HATCH_FLAG_248 = 248;    // byte
inline constexpr uint32_t HATCH_LONGS = 256;       // 8 longs cleared at set-up
inline constexpr uint32_t COLOUR_ROW = 252;        // long
inline constexpr uint32_t SWAY_COUNTER = 292;      // word
inline constexpr uint32_t ENGINE_HOLD = 308;       // word
inline constexpr uint32_t WING_GUNS = 310;         // byte
inline constexpr uint32_t ENGINE_FRAMES = 312;     // byte
inline constexpr uint32_t ENGINE_HELD = 342;       // byte
inline constexpr uint32_t CORE_FRAME = 344;        // word
inline constexpr uint32_t ATTACK_COUNTER = 348;    // word, -1 once over
inline constexpr uint32_t ATTACK_SHOTS = 350;      // word
inline constexpr uint32_t HATCHES = 352;           // 8 x 32 bytes
inline constexpr uint32_t ATTACK_COPY = 610;       // word
inline constexpr uint32_t WINGS_FOLDED = 620;      // byte
inline constexpr uint32_t ATTACK_IDLE = 626, ATTACK_FRAME = 627;  // bytes, also one word

// ---- Hatch records ---------------------------------------------------------

inline constexpr unsigned HATCH_RECORDS = 8;
inline constexpr uint32_t HATCH_SIZE = 32;
inline constexpr uint32_t H_NUMBER = 0;       // word: row in the ROM tables
inline constexpr uint32_t H_WORD2 = 2;        // word
inline constexpr uint32_t H_FRAME_LIST = 4;   // long
inline constexpr uint32_t H_SIDE = 8;         // word 0..3
inline constexpr uint32_t H_GONE = 10;        // byte
inline constexpr uint32_t H_OPEN_STEP = 12;   // word 0..7
inline constexpr uint32_t H_SHOT = 14;        // word; byte +15 the request
inline constexpr uint32_t H_BYTE16 = 16, H_BYTE17 = 17;
inline constexpr uint32_t H_SIDE_HP = 20;     // 4 signed words
inline constexpr uint32_t H_TIMER = 28;       // signed word
inline constexpr uint32_t H_FLASH = 30;       // signed word

inline uint32_t hatch(const tvn_ctx_t *c, unsigned k) { return c->a[4] + HATCHES + HATCH_SIZE * k; }

// The timer values of the cycle.
inline constexpr int16_t OPENING_LATE = 104, OPENING_EARLY = 32, TURN_START = 99, TURN_END = 64;
inline constexpr int16_t CYCLE_TOP = 160;
inline constexpr uint16_t LATE_OPENING_DIFFICULTY = 12;

// 64..99: the hatch is turning and can neither be hit nor fire.
inline bool turning(int16_t t) { return t >= TURN_END && t <= TURN_START; }

// ---- ROM tables and sprite sets ----------------------------------------------

inline constexpr uint32_t HATCH_X = 0x061376, HATCH_Y = 0x061386;  // signed words by hatch number
inline constexpr uint32_t SHOT_KINDS = 0x061418;                   // words by hatch_shot & 3
inline constexpr uint32_t WRECKS = 0x0619E2;                       // 8 bytes by hatch number
// The frame lists by the destroyed-side bits (bit 0 the side outward).
inline constexpr uint32_t FRAME_LISTS[16] = {0x0617F0, 0x061630, 0x0617F0, 0x061710, 0x0617F0, 0x0616A0,
                                             0x0617F0, 0x061780, 0x0617F0, 0x061860, 0x0617F0, 0x0618D0,
                                             0x0617F0, 0x061940, 0x0617F0, 0x0617F0};
inline constexpr uint32_t COVER_X = 0x064272, COVER_Y = 0x064282;
inline constexpr uint32_t HATCH_SPRITES = 0xC2C6E;

inline constexpr uint32_t SWAY_TABLE = 0x05E45A;
inline constexpr uint32_t LEFT_WING_FRAMES = 0x05F774, LEFT_FOLDED = 0x05F814;
inline constexpr uint32_t LEFT_OPENING_FRAMES = 0x05F794, LEFT_OPENING_LOOP = 0x05F7F4;
inline constexpr uint32_t RIGHT_WING_FRAMES = 0x05F9AC, RIGHT_FOLDED = 0x05FA4C;
inline constexpr uint32_t RIGHT_OPENING_FRAMES = 0x05F9CC, RIGHT_OPENING_LOOP = 0x05FA2C;
inline constexpr uint32_t ROOT_FRAMES = 0x064174;
inline constexpr uint32_t COLOUR_ROWS = 0x062198, LAST_COLOUR_ROW = 0x0623D2;
inline constexpr uint32_t ATTACK_PATTERN = 0x06272E;

inline constexpr uint32_t ENGINE_SPRITES = 0xC3070, GLOW_SPRITES = 0xC4CCC;
inline constexpr uint32_t LEFT_WING_SPRITES = 0xC2DF4, LEFT_HIDDEN = 0xC2F24;
inline constexpr uint32_t RIGHT_WING_SPRITES = 0xC2F32, RIGHT_HIDDEN = 0xC2F6E;
inline constexpr uint32_t BEAM_SPRITES = 0xC2F7C, BEAM_SPRITES_ALT = 0xC2FF6;
inline constexpr uint32_t CORE_SPRITES = 0xC30A6;

// The wings sit this far left and right of the body and above it.
inline constexpr int32_t WING_DX = 6656, WING_DY = -6144;

inline constexpr uint32_t PART_JITTER = 0x40E8E2;

// ---- Shared steps -------------------------------------------------------------

inline uint32_t field32(q7mem_t *m, const tvn_ctx_t *c, uint32_t off) { return rd32(m, c->a[4] + off); }
inline uint16_t field16(q7mem_t *m, const tvn_ctx_t *c, uint32_t off) { return rd16(m, c->a[4] + off); }
inline uint8_t field8(q7mem_t *m, const tvn_ctx_t *c, uint32_t off) { return rd8(m, c->a[4] + off); }

// A call that keeps D6 and D7: they are saved under the return address.
inline int call_keeping_d6_d7(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, tvn_native_fn fn) {
  movem_push<4>(m, c, 7, D(6) | D(7));
  KR_TRY(call(m, c, ret, fn));
  movem_pop<4>(m, c, 7, D(6) | D(7));
  return 0;
}

// A call of the hatch update that keeps D7, A1 and A2.
inline int call_keeping_d7_a1_a2(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, tvn_native_fn fn) {
  movem_push<4>(m, c, 7, D(7) | A(1) | A(2));
  KR_TRY(call(m, c, ret, fn));
  movem_pop<4>(m, c, 7, D(7) | A(1) | A(2));
  return 0;
}

// The sway offsets: D0.w from the x column, D1.w from the y column at
// y_column (16, 32 or 48 bytes into the table), D3.w the row.
inline int sway(q7mem_t *m, tvn_ctx_t *c, uint32_t y_column) {
  const uint32_t counter = c->a[4] + SWAY_COUNTER;
  const uint16_t raw = rd16(m, counter);
  const uint16_t n = uint16_t((int16_t(raw) >> 6) & 15);
  w(c->d[3]) = n;
  w(c->d[0]) = rd16(m, SWAY_TABLE + 2 * n);
  w(c->d[1]) = rd16(m, SWAY_TABLE + y_column + 2 * n);
  wr16(m, counter, uint16_t(raw + 1));
  return rts(c);
}

// The frame of a six-frame-a-step engine animation from its new count n,
// written to D5: 0 below 6, else n / 6 with the remainder in the high word.
inline void engine_frame(tvn_ctx_t *c, uint16_t n) {
  c->d[5] = n;
  divs_w(c, c->d[5], 6);
  w(c->d[5]) = uint16_t(c->d[5] & 7);
}

}  // namespace kr::hatch_carrier

namespace kr::hatch_carrier {

// One wing: its sprite sets, frame tables, counters and return addresses.
struct wing {
  int32_t dx;
  uint32_t sprites, hidden;
  uint32_t frames, folded, opening_frames, opening_loop;
  uint32_t frame_counter, opening_counter;
  uint32_t ret_depth, ret_flat, ret_folded, ret_hidden, ret_opening;
};

inline constexpr wing LEFT_WING{-WING_DX,         LEFT_WING_SPRITES, LEFT_HIDDEN,  LEFT_WING_FRAMES,
                                LEFT_FOLDED,      LEFT_OPENING_FRAMES, LEFT_OPENING_LOOP, LEFT_FRAMES,
                                LEFT_OPENING,     0x05F840,          0x05F76A,     0x05F754,
                                0x05F8E8,         0x05F8F6};
inline constexpr wing RIGHT_WING{WING_DX,         RIGHT_WING_SPRITES, RIGHT_HIDDEN, RIGHT_WING_FRAMES,
                                 RIGHT_FOLDED,    RIGHT_OPENING_FRAMES, RIGHT_OPENING_LOOP, RIGHT_FRAMES,
                                 RIGHT_OPENING,   0x05FAE8,           0x05FAD4,     0x05FAC6,
                                 0x05FB84,        0x05FB92};

inline constexpr uint16_t OPENING_FRAMES_COUNT = 63, OPENING_ONCE = 48;

// The wing's position, colour and sprite set in D0-D3 and A0.
inline void wing_setup(q7mem_t *m, tvn_ctx_t *c, const wing &g) {
  c->d[2] = 0;
  w(c->d[3]) = field16(m, c, SPRITE_ATTR);
  c->d[0] = field32(m, c, POS_X) + uint32_t(g.dx);
  c->d[1] = field32(m, c, POS_Y) + uint32_t(WING_DY);
  c->a[0] = g.sprites;
}

// Normal flight, the frame in D5.w from the wing's table: projected by
// depth off the plane, flat on it; -1 when a gun shot is due.
inline int wing_unfolded(q7mem_t *m, tvn_ctx_t *c, const wing &g) {
  const uint32_t z = field32(m, c, POS_Z);
  if (z != 0) {
    c->d[2] = z - 256;
    KR_TRY(call(m, c, g.ret_depth, Kr_029BD8));
  } else {
    c->d[2] = 0;
    KR_TRY(call(m, c, g.ret_flat, Kr_02DB44));
  }
  if (field8(m, c, WING_GUNS) != 0 && (field16(m, c, GUN_PACING) & 7) == 0) {
    // The type-66 shot from the wing is spawned by the interpreter.
    return -1;
  }
  return rts(c);
}

// Folded: the frame of the second table at index D5 & 15; none when negative.
inline int wing_folded(q7mem_t *m, tvn_ctx_t *c, const wing &g) {
  w(c->d[5]) = rd16(m, g.folded + 2 * (c->d[5] & 15));
  if (int16_t(c->d[5]) < 0) return rts(c);
  KR_TRY(call(m, c, g.ret_folded, Kr_02DB44));
  return rts(c);
}

// One frame of the beam opening from the counter n (already below 63).
inline int wing_opening(q7mem_t *m, tvn_ctx_t *c, const wing &g) {
  const uint32_t counter = c->a[4] + g.opening_counter;
  w(c->d[5]) = rd16(m, counter);
  wr16(m, counter, uint16_t(rd16(m, counter) + 1));
  const uint16_t n = uint16_t(c->d[5]);
  w(c->d[5]) = int16_t(n) < int16_t(OPENING_ONCE) ? rd16(m, g.opening_frames + 2 * n)
                                                  : rd16(m, g.opening_loop + 2 * (n & 15));
  if (int16_t(c->d[5]) < 0) {
    c->a[0] = g.hidden;
    w(c->d[5]) = 0;
    KR_TRY(call(m, c, g.ret_hidden, Kr_02D9C4));
  } else {
    c->a[0] = g.sprites;
    KR_TRY(call(m, c, g.ret_opening, Kr_02DB44));
  }
  return rts(c);
}

}  // namespace kr::hatch_carrier
