// Cases of the explosion sequence: a record of type 11 whose script holds
// pieces with waits of 0, 1, a few, 128 and above, sound items between
// them and the end; an effect pool with room, nearly full or full; the
// transform tables naming each of the eight transforms; the camera moving;
// sounds of the voice and channel kinds, muted, out of range, or not due.
#pragma once

#include "tests/game/twins/sequence.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/sprite_cases.h"

namespace sequence_cases {

constexpr uint32_t SEQUENCE = 0x414208;  // an enemy pool record
constexpr uint32_t ORIGIN = 0x413C10;    // the creator's position
constexpr uint32_t TRANSFORMS[] = {KEEP_BOTH,        MIRROR_X,        MIRROR_Y,        MIRROR_BOTH,
                                   SCROLL_KEEP_BOTH, SCROLL_MIRROR_X, SCROLL_MIRROR_Y, SCROLL_MIRROR_BOTH};
constexpr uint16_t SOUND_CODES = 12;

// Sound request state: due or not; each code of the voice or channel kind.
inline void sounds(TwinCase &c, TwinRng &rng, bool due) {
  bool in_play = rng.one_in(2);
  c.ram8(GAME_FLAGS, uint8_t(in_play && due ? 0x80 | rng.next() : rng.next() & 0x7F));
  bool attract = due && !in_play;
  c.ram8(ATTRACT_SOUND, uint8_t(attract ? 1 + rng.below(255) : rng.one_in(2) ? 0 : rng.next()));
  c.ram8(ATTRACT_SOUND_GATE, uint8_t(attract ? 1 + rng.below(255) : 0));
  c.ram8(SOUND_RESTART, uint8_t(due ? rng.below(0x80) : 0x80 | rng.next()));
  if (!due && rng.one_in(2)) c.ram8(SOUND_RESTART, uint8_t(rng.below(0x80)));  // closed by the gate alone
  sound::ring_index(c, rng);
  sound::play_path(c, rng, SOUND_CODES - 1);
  sound::voices_busy(c, rng, 3);
  sound::channels_recorded(c, rng, 3);
  for (uint16_t code = 0; code < SOUND_CODES; code++) {
    if (rng.one_in(2)) {
      sound::voice_entry(c, rng, code);
    } else {
      uint32_t at = sound::entry(c, rng, code, PLAY_CHANNEL_START);
      c.rom8(at, sound::channel_byte(rng));
      c.rom8(at + 1, uint8_t(rng.next()));
    }
  }
}

// A script of up to eight items, the end last; sounds only when allowed.
inline uint32_t script(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom, bool with_sounds) {
  static constexpr uint8_t WAITS[] = {0, 0, 0, 1, 1, 2, 3, 128, 129, 200, 254};
  uint32_t items = rng.below(9), at = rom.take(items * PIECE_BYTES + 2);
  uint32_t p = at;
  for (uint32_t i = 0; i < items; i++) {
    if (with_sounds && rng.one_in(4)) {
      c.rom8(p, SEQUENCE_COMMAND);
      c.rom8(p + 1, uint8_t(rng.one_in(6) ? rng.below(254) : rng.below(SOUND_CODES)));
      p += 2;
      continue;
    }
    c.rom8(p, rng.one_in(3) ? uint8_t(rng.below(255)) : rng.pick(WAITS));
    c.rom8(p + 1, uint8_t(rng.below(16)));
    c.rom16(p + 2, uint16_t(rng.next()));
    for (uint32_t k = 4; k < PIECE_BYTES; k += 2)
      c.rom16(p + k, uint16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x200, 0x200))));
    p += PIECE_BYTES;
  }
  c.rom8(p, SEQUENCE_COMMAND);
  c.rom8(p + 1, SEQUENCE_COMMAND);
  return at;
}

// The effect pool: free records anywhere, few, or none; the handlers of
// the piece types.
inline void effects(TwinCase &c, TwinRng &rng) {
  uint32_t free_one_in = rng.pick((const uint32_t[]){1, 2, 6, 40, 1000});
  for (uint32_t n = 0; n < EFFECT_COUNT; n++) {
    uint32_t at = EFFECTS + EFFECT_BYTES * n;
    for (uint32_t k = 0; k < EFFECT_BYTES; k += 4) c.ram32(at + k, rng.next());
    c.ram16(at, rng.one_in(free_one_in) ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  }
  c.ram8(EFFECT_TOGGLE, uint8_t(rng.next()));
  for (uint32_t t = 0; t < 16; t++) c.rom32(EFFECT_HANDLERS + 4 * t, rng.next());
}

// The sequence record, its origin and the camera's motion.
inline void sequence(TwinCase &c, TwinRng &rng) {
  for (uint32_t at = 0; at < 384; at += 4) c.ram32(SEQUENCE + at, rng.next());
  c.a[4] = SEQUENCE;
  c.ram16(SEQUENCE + SEQUENCE_TYPE, 11);
  c.ram32(SEQUENCE + SEQUENCE_ORIGIN, ORIGIN);
  for (uint32_t k = 0; k < 12; k += 4) c.ram32(ORIGIN + k, uint32_t(rng.range(-0x400000, 0x400000)));
  static constexpr uint32_t MOTIONS[] = {0x200, 0xFFFFFE00, 0};
  c.ram32(CAMERA_DY, rng.one_in(3) ? rng.pick(MOTIONS) : uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(CAMERA_DZ, uint32_t(rng.range(-0x800, 0x800)));
  effects(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The two transform tables: each word the distance from its table to one
// of the transforms, the plain ones in the first table and the
// scroll-taking ones in the second.
inline void transform_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t k = 0; k < 4; k++) {
    c.rom16(TRANSFORMS_PLAIN + 2 * k, uint16_t(TRANSFORMS[rng.below(4)] - TRANSFORMS_PLAIN));
    c.rom16(TRANSFORMS_SCROLL + 2 * k, uint16_t(TRANSFORMS[4 + rng.below(4)] - TRANSFORMS_SCROLL));
  }
}

}  // namespace sequence_cases
