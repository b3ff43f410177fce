// Cases of the effects that carry their own fragments: an enemy pool
// record of any contents with the fields each routine reads, fragment
// slots free, live, at the end of their scripts or lives, above and below
// the plane, the sine table, the camera's motion, and a depth list near
// full or not for the fragments' sprites.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/fragments.h"
#include "tests/game/twins/sprite_cases.h"
#include "tests/game/twins/trig.h"

namespace fragment_cases {

constexpr uint32_t OBJECT = 0x413C08;  // an enemy pool record of 384 bytes

inline int32_t speed(TwinRng &rng) { return rng.one_in(8) ? int32_t(rng.next()) : rng.range(-0x800, 0x800); }

// The record at a4, every byte random; then a position and velocity of a
// moving effect, the spawn bytes and the world around it.
inline void object(TwinCase &c, TwinRng &rng) {
  for (uint32_t at = 0; at < 384; at += 4) c.ram32(OBJECT + at, rng.next());
  c.a[4] = OBJECT;
  for (uint32_t axis = 0; axis < 3; axis++) {
    c.ram32(OBJECT + OBJECT_X + 4 * axis, uint32_t(rng.range(-0x400000, 0x400000)));
    c.ram32(OBJECT + OBJECT_VX + 4 * axis, uint32_t(speed(rng)));
  }
  static constexpr uint8_t MIRRORS[] = {0, 1, 2, 3, 0x40, 0xC3};
  c.ram8(OBJECT + SPAWN_67, rng.one_in(2) ? rng.pick(MIRRORS) : uint8_t(rng.next()));
  trig::table(c, rng);
  c.ram32(CAMERA_DZ, uint32_t(speed(rng)));
  c.ram32(CAMERA_DY, uint32_t(rng.one_in(4) ? rng.range(760, 776) : speed(rng)));
  c.ram32(GROUND_SCROLL_DY, uint32_t(speed(rng)));
  c.ram32(RNG_STATE, rng.next());
  depth_list::emitter(c, rng);
}

// A fragment's velocity and position: near the plane on either side.
inline void motion(TwinCase &c, TwinRng &rng, uint32_t slot) {
  for (uint32_t axis = 0; axis < 3; axis++) {
    c.ram32(slot + FRAGMENT_VX + 8 * axis, uint32_t(speed(rng)));
    c.ram32(slot + FRAGMENT_X + 8 * axis, uint32_t(rng.range(-0x100000, 0x100000)));
  }
  if (rng.one_in(3)) c.ram32(slot + FRAGMENT_Z, uint32_t(rng.range(-0x400, 0x400)));
}

// A frame script in ROM: 0 to 5 frames, then the end.
inline uint32_t script(sprite_cases::Rom &rom, TwinRng &rng) {
  uint32_t frames = rng.below(6), at = rom.take(frames + 1);
  for (uint32_t i = 0; i < frames; i++) rom.c().rom8(at + i, uint8_t(rng.below(0x80)));
  rom.c().rom8(at + frames, uint8_t(0x80 | rng.next()));
  return at;
}

// Slots of scripted fragments (burst, spray): free, or live part of the
// way through a script.
inline void scripted_slots(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom, uint32_t first, uint32_t count) {
  uint32_t live_one_in = 1 + rng.below(3);
  bool none = rng.one_in(8);
  for (uint32_t n = 0; n < count; n++) {
    uint32_t slot = OBJECT + first + FRAGMENT_BYTES * n;
    motion(c, rng, slot);
    c.ram32(slot, !none && rng.one_in(live_one_in) ? script(rom, rng) : 0x80000000 | rng.next());
  }
}

// The burst's fields as its frames leave them.
inline void burst(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom) {
  object(c, rng);
  c.ram16(OBJECT + BURST_COLOUR, uint16_t(rng.next()));
  for (uint32_t axis = 0; axis < 3; axis++) {
    c.ram32(OBJECT + BURST_HEAD_V + 4 * axis, uint32_t(speed(rng)));
    c.ram32(OBJECT + BURST_EMIT_V + 4 * axis, uint32_t(speed(rng)));
    c.ram32(OBJECT + BURST_HEAD + 4 * axis, uint32_t(rng.range(-0x400000, 0x400000)));
    c.ram32(OBJECT + BURST_SHRINK + 4 * axis, uint32_t(rng.range(-0x100, 0x100)));
  }
  c.ram8(OBJECT + BURST_SCROLLS, uint8_t(rng.next()));
  scripted_slots(c, rng, rom, BURST_SLOTS, BURST_SLOT_COUNT);
  for (uint32_t n = 0; n < BURST_SLOT_COUNT + 1; n++) c.rom32(BURST_SCRIPTS + 4 * n, script(rom, rng));
}

// The fountain's tables: two path tables of sprite sets, the frame by life.
inline void fountain_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 32; i++) {
    c.rom32(FOUNTAIN_PATHS_1 + 4 * i, rng.next());
    c.rom32(FOUNTAIN_PATHS_2 + 4 * i, rng.next());
    c.rom16(FOUNTAIN_FRAME_TABLE + 2 * i, uint16_t(rng.next()));
  }
}

// An emit script: its count byte (beyond the cap now and then), then a
// pair of angle bytes per fragment.
inline uint32_t emit_script(sprite_cases::Rom &rom, TwinRng &rng) {
  static constexpr uint8_t COUNTS[] = {0, 1, 9, 10, 12, 0x7F};
  uint8_t count = rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.below(10));
  uint32_t at = rom.take(1 + 2 * 10);
  rom.c().rom8(at, count);
  for (uint32_t i = 1; i <= 20; i++) rom.c().rom8(at + i, uint8_t(rng.next()));
  return at;
}

// A fountain in any frame: fragments still to come or not, live ones of
// any life up to 31 (0 among them), the emit script where they stand.
inline void fountain(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom) {
  object(c, rng);
  fountain_tables(c, rng);
  int16_t next = int16_t(rng.one_in(4) ? rng.range(-3, -1) : rng.range(0, FOUNTAIN_LAST));
  c.ram16(OBJECT + FOUNTAIN_NEXT, uint16_t(next));
  c.ram32(OBJECT + FOUNTAIN_PATHS, rng.one_in(2) ? FOUNTAIN_PATHS_1 : FOUNTAIN_PATHS_2);
  uint32_t emit = emit_script(rom, rng);
  c.ram32(OBJECT + OBJECT_EMIT, emit + 1 + 2 * uint32_t(rng.below(5)));
  c.ram16(OBJECT + FOUNTAIN_COLOUR, uint16_t(rng.next()));
  bool none = rng.one_in(6);
  for (uint32_t n = 0; n < FOUNTAIN_SLOT_COUNT; n++) {
    uint32_t slot = OBJECT + FOUNTAIN_SLOTS + FRAGMENT_BYTES * n;
    motion(c, rng, slot);
    uint32_t life = rng.one_in(4) ? rng.below(2) : rng.below(32);
    c.ram32(slot, !none && rng.one_in(2) ? life << 24 | (rng.next() & 0xFFFFFF) : 0x80000000 | rng.next());
  }
}

}  // namespace fragment_cases
