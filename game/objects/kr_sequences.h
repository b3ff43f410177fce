// Explosion sequences: an object that reads a script of pieces and sounds
// and, item by item after the waits the script gives, places effect objects
// around a reference point through one of eight mirroring transforms.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"

namespace kr::sequence {

// Sequence fields beside the spawn bytes +66 (scroll-taking transforms) and
// +67 (which of four).
inline constexpr uint32_t SCROLL_BYTE = object::SPAWN_PARAM + 2, CHOICE_BYTE = object::SPAWN_PARAM + 3;
inline constexpr uint32_t ORIGIN = 96, SCRIPT = 100, WAIT = 104, TRANSFORM = 108;

inline constexpr uint32_t FRAME = 0x3BB10;
inline constexpr uint32_t TRANSFORMS = 0x3BAA6, SCROLL_TRANSFORMS = 0x3BAAE;
inline constexpr uint32_t PIECE_ALLOC_RETURN = 0x3BB36, SOUND_RETURN = 0x3BB08;

// Script items: a piece {wait, type, word p, dx, dy, dz, vx, vy, vz}; a
// command {255, sound code}; the end {255, 255}.
inline constexpr uint8_t COMMAND = 255, END = 255;
inline constexpr uint32_t PIECE_HEAD = 4, PIECE_WORDS = 12, COMMAND_SIZE = 2;

// The transforms by their 68k address: which axes they mirror and whether
// they take the camera's motion out of the velocity.
struct transform {
  uint32_t address;
  bool negate_x, negate_y, scroll;
};
inline constexpr transform TRANSFORM_ROUTINES[] = {
    {0x3BB90, false, false, false}, {0x3BB68, true, false, false}, {0x3BB6E, false, true, false},
    {0x3BB5E, true, true, false},   {0x3BB88, false, false, true}, {0x3BB7E, true, false, true},
    {0x3BB84, false, true, true},   {0x3BB74, true, true, true},
};

inline const transform *find_transform(uint32_t address) {
  for (const transform &t : TRANSFORM_ROUTINES)
    if (t.address == address) return &t;
  return nullptr;
}

// The handlers a sequence's sound item carries out itself.
inline bool sound_covered(q7mem_t *m, uint16_t code) {
  return sound::request_covered<sound::VOICE_START, sound::CHANNEL_START>(m, code);
}

// Where the walk over the items starts: the frame's wait decrement, or
// (the start) straight at the load of the first item's wait.
enum class entry { frame, first_item };

// The walk of one frame over the script, run twice: first as a plan that
// writes nothing and only tells whether the frame would give up, then for
// real. A give-up is so found before the first sound packet goes out, and a
// frame that completes runs exactly as it would have.
struct walk {
  q7mem_t *m;
  tvn_ctx_t *c;
  bool plan;
  bool sounds_give_up;  // the start: any due sound gives up
  uint32_t script;
  unsigned free_effects;  // the plan's count of free effect records
  uint16_t ring_index;

  uint32_t o() const { return c->a[4]; }

  // The first frame of the wait: a decrement, then on at once when it
  // passes below 0.
  bool waits(uint8_t w) {
    const uint8_t left = uint8_t(w - 1);
    if (!plan) wr8(m, o() + WAIT, left);
    return int8_t(left) >= 0;
  }

  // Places the piece at the script pointer; false: give up.
  bool place() {
    const uint8_t type = rd8(m, script + 1);
    const uint16_t p = rd16(m, script + 2);
    const uint32_t words = script + PIECE_HEAD;
    script = words + PIECE_WORDS;
    const transform *t = find_transform(rd32(m, o() + TRANSFORM));
    if (plan) {
      if (free_effects == 0) return true;
      if (type != 0) free_effects--;
      return t != nullptr;
    }
    const uint32_t origin = rd32(m, o() + ORIGIN);
    for (unsigned axis = 0; axis < 3; axis++) c->d[axis] = rd32(m, origin + 4 * axis);
    w(c->d[3]) = type;
    c->d[4] = (rd32(m, o() + object::SPAWN_PARAM) & 0xFFFF0000) | p;
    c->a[3] = words;
    pools::sKr_03A606(m, c, PIECE_ALLOC_RETURN);
    c->a[3] = script;
    if (c->a[1] == 0) return true;
    if (t == nullptr) return false;
    for (unsigned r = 0; r < 6; r++) c->d[r] = sx16(rd16(m, words + 2 * r));
    for (unsigned axis = 0; axis < 3; axis++) c->d[axis] <<= 8;
    if (t->negate_x) {
      c->d[0] = uint32_t(-int32_t(c->d[0]));
      c->d[3] = uint32_t(-int32_t(c->d[3]));
    }
    if (t->negate_y) {
      c->d[1] = uint32_t(-int32_t(c->d[1]));
      c->d[4] = uint32_t(-int32_t(c->d[4]));
    }
    if (t->scroll) {
      c->d[4] -= rd32(m, camera::DY);
      c->d[5] -= rd32(m, camera::DZ);
    }
    const uint32_t piece = c->a[1];
    for (unsigned axis = 0; axis < 3; axis++) {
      wr32(m, piece + object::POS_X + 4 * axis, rd32(m, piece + object::POS_X + 4 * axis) + c->d[axis]);
      wr32(m, piece + object::VEL_X + 4 * axis, c->d[3 + axis]);
    }
    return true;
  }

  // The sound item's request, with its code word and return address pushed
  // and removed again; false: give up.
  bool request(uint8_t code) {
    if (plan) return sounds_give_up ? !sound::gate_passes(m) : sound_covered(m, code);
    push16(m, c, code);
    push32(m, c, SOUND_RETURN);
    if (sound::request_from<sound::VOICE_START, sound::CHANNEL_START>(m, c, ring_index) < 0) return false;
    c->a[7] += 2;
    return true;
  }

  // One frame from `from`; false: give up.
  bool run(entry from) {
    script = rd32(m, o() + SCRIPT);
    if (from == entry::frame) {
      if (waits(rd8(m, o() + WAIT))) return true;
      if (!place()) return false;
    }
    for (;;) {
      if (!plan) wr32(m, o() + SCRIPT, script);
      const uint8_t w = rd8(m, script);
      if (!plan) wr8(m, o() + WAIT, w);
      if (w == COMMAND) {
        const uint8_t code = rd8(m, script + 1);
        if (code == END) {
          if (!plan) wr16(m, o() + object::TYPE, 0);
          return true;
        }
        if (!request(code)) return false;
        script += COMMAND_SIZE;
        continue;
      }
      if (w != 0 && waits(w)) return true;
      if (!place()) return false;
    }
  }
};

inline unsigned free_effects(q7mem_t *m) {
  unsigned n = 0;
  for (uint32_t a = pools::EFFECTS.first; a <= pools::EFFECTS.last; a += pools::EFFECTS.size)
    if (rd16(m, a + object::TYPE) == 0) n++;
  return n;
}

// A frame from `from`, planned first: gives up (-1) before writing anything
// when the plan does.
inline int frame(q7mem_t *m, tvn_ctx_t *c, entry from, bool sounds_give_up) {
  walk plan{m, c, true, sounds_give_up, 0, free_effects(m), 0};
  if (!plan.run(from)) return -1;
  walk real{m, c, false, sounds_give_up, 0, 0, rd16(m, sound::RING_INDEX)};
  if (!real.run(from)) return -1;
  return rts(c);
}

// The start: the transform chosen by the spawn bytes, the frame routine,
// then the first item as the frame would load it.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  w(c->d[0]) = rd8(m, o + CHOICE_BYTE) & 3;
  c->a[0] = rd8(m, o + SCROLL_BYTE) ? SCROLL_TRANSFORMS : TRANSFORMS;
  c->a[0] += sx16(rd16(m, c->a[0] + 2 * uint16_t(c->d[0])));
  // The plan reads the transform from the record: it is written first, and
  // undone with everything else when the plan gives up.
  wr32(m, o + TRANSFORM, c->a[0]);
  wr32(m, o + object::STATE_ROUTINE, FRAME);
  return frame(m, c, entry::first_item, true);
}

// The sequence starter, written out inside its callers: a type-11 enemy
// record at D0-D2 whose pieces follow the creator A4, with the script A0
// and the variant D0.w. A1 = the sequence or 0; A0 = the creator's
// position when created.
inline constexpr uint32_t STARTER_ALLOC_RETURN = 0x3BBB8;
inline constexpr uint16_t SEQUENCE_TYPE = 11;
inline void start_sequence(q7mem_t *m, tvn_ctx_t *c) {
  c->d[4] = (rd32(m, c->a[4] + object::SPRITE_ATTR) & 0xFFFF0000) | uint16_t(c->d[0]);
  c->d[3] = SEQUENCE_TYPE;
  pools::sKr_03A3B8(m, c, STARTER_ALLOC_RETURN);
  if (c->a[1] == 0) return;
  wr32(m, c->a[1] + SCRIPT, c->a[0]);
  c->a[0] = c->a[4] + object::POS_X;
  wr32(m, c->a[1] + ORIGIN, c->a[0]);
}

}  // namespace kr::sequence
