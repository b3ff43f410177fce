/* The charging gun, the opening object and the small enemy routines around
   them, as their twins and case generators see them: plain defines for
   both (the twins take them through charge_gun.inc), then the cases'
   helpers. */
#ifndef TVN_TWIN_CHARGE_GUN_H
#define TVN_TWIN_CHARGE_GUN_H

#include "pools.h"

#define CG_SHOT_CANCEL 0x0040231C    /* word; the glow tests its high byte */
#define CG_PLAYERS_IN_PLAY 0x00404B11 /* byte */
#define CG_SOUND 79                  /* the charge hum */

/* The gun (A4). */
#define CG_STOP_ONLY 102  /* word: negative = only stop the sound */
#define CG_FRAME 122      /* word: 0..3 */
#define CG_OPENED 146     /* byte */
#define CG_OPEN_COUNT 147 /* byte */
#define CG_COUNT 148      /* word: frames since open */
#define CG_OFF 150        /* byte: charge cancelled */
#define CG_TABLE 608      /* 4 x {count word, frame counter word} */
#define CG_OPEN_FRAMES 15 /* the count at which the gun opens */
#define CG_SHOT_FRAME 56
#define CG_CLOSE_FRAME 72

#define CG_MUZZLES 0x00083146   /* ROM: per muzzle x word, y word, parameter long */
#define CG_MUZZLE_BYTES 8
#define CG_GLOW_FRAMES 0x0008363E /* ROM: 20 words */
#define CG_GLOW_SET 0x000C0BB4
#define CG_SPARK_SET 0x000C0BF6
#define CG_GLOW_COLOUR 48
#define CG_SHOT_TYPE 102

/* Shared code of these twins in the gaps after short ones: the glow in the
   file of 0x083346 ahead of the glow frames, the charge start's play
   request in that of 0x083A64. */
#define CG_MUZZLE_GLOW 0x00083390
#define CG_PLAY_ANY 0x00083AB0

/* The opening object (A4). */
#define OP_BASE_X 72
#define OP_BASE_Y 74
#define OP_OFFSET 112  /* long: 0..OP_FULL */
#define OP_DONE 116    /* byte */
#define OP_GO 117      /* byte */
#define OP_UPPER_Y 118 /* word */
#define OP_CLOSING 120 /* byte */
#define OP_FULL 0x220000
#define OP_SOUND 74
#define OP_UPPER_SET 0x000C4ACE
#define OP_LOWER_SET 0x000C4AD4
#define OP_COLOUR 104

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/sound.h"
#include "tests/game/twins/twin.h"

namespace charge_gun {

// A record for a4 in the enemy pool, where these objects live.
inline uint32_t record(TwinCase &c, TwinRng &rng) { return pools::record_in_a4(c, rng, pools::ENEMY_POOL); }

// The stop request of the gun's sound: any stop handler, the ring anywhere,
// muted or not, restarting or not (a stop looks at neither).
inline void stop_sound(TwinCase &c, TwinRng &rng) {
  sound::stop_code(c, rng, CG_SOUND);
  sound::ring_index(c, rng);
  c.ram8(SOUND_MUTE, uint8_t(rng.next()));
  c.ram8(SOUND_RESTART, uint8_t(rng.next()));
}

// Shots allowed (nobody cancelling them, someone in play) or not, by either
// test; `allowed` -1 picks at random.
inline bool shots(TwinCase &c, TwinRng &rng, int allowed = -1) {
  bool ok = allowed < 0 ? !rng.one_in(3) : allowed != 0;
  uint16_t cancel = 0;
  uint8_t players = uint8_t(rng.range(1, 255));
  if (!ok) {
    switch (rng.below(3)) {
      case 0: cancel = uint16_t(rng.range(1, 0xFFFF)); break;
      case 1: players = 0; break;
      default: cancel = rng.one_in(2) ? 0x0001 : 0x0100; break;
    }
  }
  c.ram16(CG_SHOT_CANCEL, cancel);
  c.ram8(CG_PLAYERS_IN_PLAY, players);
  return ok;
}

// The muzzle table: offsets of both signs and now and then the edges of a
// word, any parameter.
inline void muzzles(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
  for (uint32_t n = 0; n < 4; n++) {
    uint32_t at = CG_MUZZLES + CG_MUZZLE_BYTES * n;
    c.rom16(at, rng.one_in(6) ? rng.pick(EDGES) : uint16_t(rng.range(-64, 64)));
    c.rom16(at + 2, rng.one_in(6) ? rng.pick(EDGES) : uint16_t(rng.range(-64, 64)));
    c.rom32(at + 4, rng.next());
  }
}

// A sound code's play entry for the inline requests: any of the kinds the
// table names (`voice_only`: the voice start, kind 2). The requests are
// past the gate: its flags open it mostly, shut it now and then.
inline void play_sound(TwinCase &c, TwinRng &rng, uint16_t code, bool voice_only) {
  sound::gate(c, rng, !rng.one_in(6));
  sound::ring_index(c, rng);
  sound::play_path(c, rng, code);
  sound::voices_busy(c, rng, 4);
  sound::channels_recorded(c, rng, 4);
  if (voice_only) {
    sound::voice_entry_of_kind_2(c, rng, code);
    return;
  }
  static constexpr uint16_t HANDLERS[] = {PLAY_CHANNEL_START, 124, PLAY_VOICE_START, PLAY_RAW_BYTES, 322};
  switch (rng.below(5)) {
    case 0: {
      uint32_t at = sound::entry(c, rng, code, PLAY_CHANNEL_START);
      c.rom8(at, sound::channel_byte(rng));
      c.rom8(at + 1, uint8_t(rng.next()));
      break;
    }
    case 1: {
      uint32_t at = sound::entry(c, rng, code, HANDLERS[1]);
      c.rom8(at, sound::channel_byte(rng));
      c.rom8(at + 1, uint8_t(rng.next()));
      c.rom8(at + 2, uint8_t(rng.next()));
      break;
    }
    case 2: sound::voice_entry(c, rng, code); break;
    case 3: sound::raw_entry(c, rng, code); break;
    default: sound::entry(c, rng, code, HANDLERS[4]); break;
  }
}

}  // namespace charge_gun

#endif
#endif
