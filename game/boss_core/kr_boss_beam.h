// The boss's twin beam, run from its slot by the body's dispatch: a charge
// with two glowing sprites, four sprite columns that grow upward from the
// boss, stay while the body keeps beam_flag set and fade once it clears it,
// hitting every ship that touches them. Each stage hands over to the next
// within the frame in which it ends.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::beam {

// The slot's fields, from the record.
inline constexpr uint32_t STATUS = TWIN_BEAM + PART_STATUS;  // -1 shown, 0 off
inline constexpr uint32_t STEP = 706, STEP_TIMER = 708, FRAME = 710;
inline constexpr uint32_t ROUTINE = TWIN_BEAM + WING_ROUTINE;
inline constexpr uint32_t LENGTH = 716, ZOOM = 718;

inline constexpr uint32_t CHARGE = 0x044FE8, GROW = 0x045072, FULL = 0x04508C, FADE = 0x0450A2;

// A script: its step count word, then {duration, zoom, frame} words per step.
inline constexpr uint32_t CHARGE_SCRIPT = 0x0451EA, FADE_SCRIPT = 0x0452AC;
inline constexpr uint32_t SCRIPT_STEP_SIZE = 6;

inline constexpr uint16_t CHARGE_SOUND = 79, BEAM_SOUND = 78;

inline constexpr uint32_t CHARGE_SPRITE = 0xC1456;
inline constexpr int32_t CHARGE_SPREAD = 4096;
inline constexpr uint16_t CHARGE_RIGHT_FRAMES = 10;  // the right glow's frames follow the left one's
inline constexpr uint16_t COLOUR = 50;

// The columns hang from 0x4800 above the boss, 4096 a segment, one segment
// more than the length.
inline constexpr int32_t HANG = 0x4800, SEGMENT = 4096;
inline constexpr uint16_t GROWTH = 2, LONGEST = 19;

struct column {
  int32_t dx;
  uint32_t sprite;
};
inline constexpr column COLUMNS[4] = {{-4864, 0xC14A8}, {5120, 0xC14A8}, {-2304, 0xC14BE}, {2560, 0xC14BE}};

// The two ship boxes' x ranges, from the boss's x.
struct span {
  int32_t left, right;
};
inline constexpr span SHIP_BOXES[2] = {{-6912, -1536}, {1792, 7168}};

// A stop of code: the word pushed above the call and taken off again.
inline int stop(q7mem_t *m, tvn_ctx_t *c, uint16_t code) {
  push16(m, c, code);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0B57D2));
  c->a[7] += 2;
  return 0;
}

// 0x0452F6: one frame of the script at A0. D0 = 0 while it runs (D1.w =
// the step just loaded, when one was), -1 once it has no step left; the
// timer keeps running down, so it stays done.
inline int sKr_0452F6(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int16_t left = int16_t(rd16(m, rec + STEP_TIMER) - 1);
  wr16(m, rec + STEP_TIMER, uint16_t(left));
  c->d[0] = 0;
  if (left >= 0) return rts(c);
  const int16_t step = int16_t(rd16(m, rec + STEP));
  if (step >= int16_t(rd16(m, c->a[0]))) {
    c->d[0] = 0xFFFFFFFF;
    return rts(c);
  }
  const uint32_t at = c->a[0] + 2 + uint32_t(int32_t(SCRIPT_STEP_SIZE) * step);
  wr16(m, rec + STEP_TIMER, rd16(m, at));
  wr16(m, rec + ZOOM, rd16(m, at + 2));
  wr16(m, rec + FRAME, rd16(m, at + 4));
  w(c->d[1]) = uint16_t(step);
  wr16(m, rec + STEP, uint16_t(step + 1));
  return rts(c);
}

// The script at script for this frame: true once it is done.
inline int script_step(q7mem_t *m, tvn_ctx_t *c, uint32_t script, bool *done) {
  c->a[0] = script;
  KR_TRY(call(m, c, RETURN_UNREAD, sKr_0452F6));
  *done = c->d[0] != 0;
  return 0;
}

// 0x0450BE: the four columns, outer pair first, each from its top segment
// down; then, while the beam is on, the ships it touches are hit. Ends the
// routine that runs it.
inline int sKr_0450BE(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t x = rd32(m, rec + object::POS_X), y = rd32(m, rec + object::POS_Y);
  const uint16_t length = rd16(m, rec + LENGTH);
  c->d[3] = COLOUR;
  w(c->d[4]) = rd16(m, rec + ZOOM);
  w(c->d[5]) = rd16(m, rec + FRAME);
  for (const column &k : COLUMNS) {
    c->a[0] = k.sprite;
    for (int32_t i = length; i >= 0; i--) {
      c->d[0] = x + uint32_t(k.dx);
      c->d[1] = y - uint32_t(HANG + i * SEGMENT);
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_02DB04));
    }
  }
  if (rd8(m, rec + BEAM_FLAG) == 0) return rts(c);
  const uint32_t bottom = y - uint32_t(HANG), top = bottom - uint32_t(length) * uint32_t(SEGMENT);
  for (unsigned side = 0; side < 2; side++) {
    c->d[2] = x + uint32_t(SHIP_BOXES[side].left);
    c->d[3] = x + uint32_t(SHIP_BOXES[side].right);
    c->d[4] = top;
    c->d[5] = bottom;
    if (side == 0) KR_TRY(call(m, c, RETURN_UNREAD, Kr_025930));
  }
  return Kr_025930(m, c);
}

// 0x0450A2: the fade script; the beam is drawn until it is done, then its
// sound stops and the slot is off.
inline int fade(q7mem_t *m, tvn_ctx_t *c) {
  bool done;
  KR_TRY(script_step(m, c, FADE_SCRIPT, &done));
  if (!done) return sKr_0450BE(m, c);
  KR_TRY(stop(m, c, BEAM_SOUND));
  wr16(m, c->a[4] + STATUS, GONE);
  return rts(c);
}

// 0x04508C: full length while beam_flag holds; once it is clear the fade
// starts from its first step in this frame.
inline int full(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + BEAM_FLAG) != 0) return sKr_0450BE(m, c);
  wr32(m, rec + ROUTINE, FADE);
  wr16(m, rec + STEP, 0);
  wr16(m, rec + STEP_TIMER, 0);
  return fade(m, c);
}

// 0x045072: two segments more each frame up to the longest, where the beam
// is full from the same frame on.
inline int grow(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t length = uint16_t(rd16(m, rec + LENGTH) + GROWTH);
  wr16(m, rec + LENGTH, length);
  if (length <= LONGEST) return sKr_0450BE(m, c);
  wr16(m, rec + LENGTH, LONGEST);
  wr32(m, rec + ROUTINE, FULL);
  return full(m, c);
}

// 0x044FE8: the charge script with its two glows; at its end the charge
// sound gives way to the beam's and the beam grows from this frame. A
// beam_flag cleared before then switches the slot off unseen.
inline int charge(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + BEAM_FLAG) == 0) {
    KR_TRY(stop(m, c, CHARGE_SOUND));
    wr16(m, rec + STATUS, GONE);
    return rts(c);
  }
  bool done;
  KR_TRY(script_step(m, c, CHARGE_SCRIPT, &done));
  const uint32_t x = rd32(m, rec + object::POS_X), y = rd32(m, rec + object::POS_Y);
  if (!done) {
    c->a[0] = CHARGE_SPRITE;
    c->d[3] = COLOUR;
    w(c->d[5]) = rd16(m, rec + FRAME);
    c->d[0] = x - uint32_t(CHARGE_SPREAD);
    c->d[1] = y - uint32_t(HANG);
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02D184));
    w(c->d[5]) = uint16_t(c->d[5] + CHARGE_RIGHT_FRAMES);
    c->d[0] = x + uint32_t(CHARGE_SPREAD);
    c->d[1] = y - uint32_t(HANG);
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02D184));
    return rts(c);
  }
  // The beam sound is not carried: a request that would be made gives up,
  // settled here before the stop sends its packets.
  if (sound::gate_passes(m)) return -1;
  wr32(m, rec + ROUTINE, GROW);
  wr16(m, rec + LENGTH, 0);
  wr16(m, rec + FRAME, 0);
  KR_TRY(stop(m, c, CHARGE_SOUND));
  return grow(m, c);
}

// 0x044FC4: the slot set up for the charge, and the charge sound, whose
// entry must be one that plays on a voice.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + ROUTINE, CHARGE);
  wr16(m, rec + STATUS, PRESENT);
  wr16(m, rec + STEP, 0);
  wr16(m, rec + STEP_TIMER, 0);
  push16(m, c, CHARGE_SOUND);
  KR_TRY(call(m, c, RETURN_UNREAD, sound::sKr_0B562A<sound::VOICE_START>));
  c->a[7] += 2;
  return rts(c);
}

}  // namespace kr::boss::beam
