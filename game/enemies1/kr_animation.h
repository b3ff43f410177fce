// The animation records that enemies carry in their class area: a frame
// counter stepping through a table of frames, a mode that combines the
// frame with the owner's direction into a sprite definition and a frame
// number, and the emitter that draws the result.
#pragma once

#include <cstdint>
#include <utility>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::animation {

// animation_record: 16 bytes in the owner's record.
inline constexpr uint32_t COUNTER = 0, MODE = 2, FRAMES = 4, DEFINITIONS = 8, EMITTER = 12;

// The one emitter the records name: the depth-projected frame.
inline constexpr uint32_t DEPTH_EMITTER = 0x029BD8;

// The set-up's ROM tables: emitter addresses, and scripts {long
// definitions, word mode, the frame table}.
inline constexpr uint32_t EMITTERS = 0x47ECC, SCRIPTS = 0x47EEC;

inline constexpr uint16_t DEFINITION_SIZE = 6;
inline constexpr uint16_t DEPTH_BIAS = 256;
inline constexpr uint16_t PRIORITY_GROUP = 0xC0, ANIMATED_COLOUR = 0x12;

// The set-up at 0x047DEA: the record at A3 from script D0 and emitter D1,
// its counter at -1 so that the first step shows entry 0. A0 is left at
// the frame table.
inline void sKr_047DEA(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint32_t rec = c->a[3];
  wr16(m, rec + COUNTER, 0xFFFF);
  wr32(m, rec + EMITTER, rd32(m, EMITTERS + 4u * uint16_t(c->d[1])));
  const uint32_t script = rd32(m, SCRIPTS + 4u * uint16_t(c->d[0]));
  wr32(m, rec + DEFINITIONS, rd32(m, script));
  wr16(m, rec + MODE, rd16(m, script + 4));
  c->a[0] = script + 6;
  wr32(m, rec + FRAMES, c->a[0]);
  rts(c);
}

// What a layout does with a mode above 4: give up, or take it as mode 4
// with D5 and D6 exchanged (the copy the path flyer's animation step runs).
enum class other_modes { give_up, as_mode_4 };

// The frame number passed to the draw routine and the definition index l
// by mode; f is the table's frame in D6 (high word and all), the caller's
// direction or sub-frame in D5.
template <other_modes Others = other_modes::give_up>
inline bool combine(tvn_ctx_t *c, uint16_t mode, uint16_t f, uint16_t *l) {
  const uint16_t dir = uint16_t(c->d[5]);
  switch (mode) {
    case 0:  // 32 directions per frame
      *l = uint16_t(32 * f);
      w(c->d[5]) = uint16_t((dir + 4) >> 3 & 31);
      return true;
    case 1:  // 16 directions per frame
      *l = uint16_t(16 * f);
      w(c->d[5]) = uint16_t((dir + 8) >> 4 & 15);
      return true;
    case 2:  // seven sub-frames, the caller's choice
      *l = uint16_t(7 * f);
      return true;
    case 3: {  // and a group of 14 by the top four bits
      const uint16_t group = uint16_t(14 * (dir >> 12));
      *l = uint16_t(7 * f + group);
      c->d[5] = uint32_t(group) << 16 | (dir & 15u);
      return true;
    }
    default:  // 4: the caller picks a pair, the table the frame number
      if (mode > 4 && Others == other_modes::give_up) return false;
      *l = uint16_t(2 * dir);
      if constexpr (Others == other_modes::as_mode_4) std::swap(c->d[5], c->d[6]);
      else c->d[5] = c->d[6];
      return true;
  }
}

// One step of the record at A3, the sprite at D0/D1/D2 (24.8) with the
// caller's D3.w attribute and D5.w direction, up to the emitter: A0 = the
// frame's definition and A3 = the record's emitter on return, false for a
// mode the table has no row for (a give-up).
template <other_modes Others = other_modes::give_up>
inline bool prepare_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[3];
  c->d[2] += DEPTH_BIAS;
  c->a[0] = rd32(m, rec + FRAMES);
  uint16_t counter = uint16_t(rd16(m, rec + COUNTER) + 1);
  const uint16_t frame = rd16(m, c->a[0] + uint32_t(2 * int32_t(int16_t(counter))));
  // The end mark is not shown: frame 0 now, entry 1 next time.
  if (int16_t(frame) < 0) {
    c->d[6] = 0;
    counter = 0;
  } else {
    w(c->d[6]) = frame;
  }
  wr16(m, rec + COUNTER, counter);

  const uint16_t attribute = uint16_t(c->d[3]);
  uint16_t l;
  if (!combine<Others>(c, rd16(m, rec + MODE), uint16_t(c->d[6]), &l)) return false;

  w(c->d[6]) = uint16_t(DEFINITION_SIZE * l);
  c->d[3] = uint32_t(uint16_t(2 * l)) << 16 | ((attribute & PRIORITY_GROUP) | ANIMATED_COLOUR);
  c->a[0] = rd32(m, rec + DEFINITIONS) + sx16(c->d[6]);
  c->a[3] = rd32(m, rec + EMITTER);
  return true;
}

// The whole step, continued into the record's emitter, whose return is the
// caller's. Only the depth emitter runs natively: any other, and a mode the
// table has no row for, give up.
template <other_modes Others = other_modes::give_up>
inline int step(q7mem_t *m, tvn_ctx_t *c) {
  if (!prepare_step<Others>(m, c) || c->a[3] != DEPTH_EMITTER) return -1;
  return Kr_029BD8(m, c);
}

}  // namespace kr::animation
