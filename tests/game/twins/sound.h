/* The sound command ring in shared RAM and the request code's work RAM, as
   the twins that play sounds and their case generators see them: plain
   defines for both (the twins take them through sound.inc), then the
   cases' helpers. */
#ifndef TVN_TWIN_SOUND_H
#define TVN_TWIN_SOUND_H

#define SOUND_RING 0x00C00000
#define SOUND_RING_MASK 0x3FF
#define SOUND_INDEX 0x00C00480 /* word: ring offset of the next byte x 2 */
#define SOUND_INDEX_2 0x00C00482
#define SOUND_RESET_BYTE 0x00C00488
#define SOUND_LEVELS 0x00C007FA /* two bytes */
#define SOUND_VOICE_BUSY 0x0040F076 /* byte per voice n of group g at -1 + (g-1) x 8 + n */
#define SOUND_TABLE_PTR 0x0040F09C
#define SOUND_TABLE 0x000B5CFC /* ROM: the table the initialisation points at */
#define SOUND_MUTE 0x0040F0A0
#define SOUND_CHANNEL_FLAGS 0x0040F0A2 /* byte per channel 0-127 */
#define SOUND_CHANNELS 128
#define SOUND_PACKET 0x0040F122
#define SOUND_SHARED_LONGS 512 /* the whole shared RAM */
#define SOUND_MAX_CODE 0x000B5EB4 /* ROM: signed word */
#define SOUND_PLAY_HANDLERS 0x000B568E /* ROM: handler distance word per kind */
#define PLAY_CHANNEL_START 10
#define PLAY_VOICE_START 192
#define PLAY_RAW_BYTES 300
#define SOUND_STOP_HANDLERS 0x000B580A /* ROM: handler distance word per kind */
#define STOP_CHANNEL_RELEASE 10
#define STOP_VOICE_RELEASE 66
#define STOP_NOTHING 114

#define GAME_FLAGS 0x004022E4 /* bit 7: a game is in play */
#define ATTRACT_SOUND 0x004022B0
#define ATTRACT_SOUND_GATE 0x00402309

#define SOUND_LEVEL 0x004022BA /* signed bytes: level, pan */
#define SOUND_PAN 0x004022BB

#define STARTUP_DONE 0x0040000E
#define SOUND_RESTART 0x004000A4
#define SOUND_RESTART_TIMER 0x004000A6

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace sound {

// A made-up sound table in free ROM and the entries it points at.
constexpr uint32_t TABLE = 0x0DE000;
constexpr uint32_t ENTRIES = 0x0DE400;
constexpr uint32_t ENTRY_SIZE = 32;

// A ring offset, near the wrap now and then.
inline uint32_t ring_offset(TwinRng &rng) {
  return rng.one_in(3) ? SOUND_RING_MASK - rng.below(8) : rng.below(SOUND_RING_MASK + 1);
}

// The writer's ring index: an even offset x 2.
inline void ring_index(TwinCase &c, TwinRng &rng) { c.ram16(SOUND_INDEX, uint16_t(2 * ring_offset(rng))); }

// A handler's registers: a0 at its entry's byte after the kind, a1 at the
// ring, d1.w the ring offset.
inline void handler_regs(TwinCase &c, TwinRng &rng, uint32_t entry) {
  c.a[0] = entry;
  c.a[1] = SOUND_RING;
  c.d[1] = (c.d[1] & 0xFFFF0000) | ring_offset(rng);
}

// The play path before the handler for codes up to `top`: mostly not muted
// and all of them in range; now and then muted, or the highest code below
// some of them (those write nothing), or exactly `top`.
inline void play_path(TwinCase &c, TwinRng &rng, uint16_t top) {
  c.ram8(SOUND_MUTE, rng.one_in(8) ? uint8_t(1 + rng.below(255)) : 0);
  int16_t highest = int16_t(top + rng.below(200));
  if (rng.one_in(6)) highest = int16_t(top);
  if (rng.one_in(8)) highest = int16_t(rng.range(-2, top - 1));
  c.rom16(SOUND_MAX_CODE, uint16_t(highest));
  c.ram32(SOUND_TABLE_PTR, TABLE);
}

// The entry of `code`: a kind whose word in the handler table `handlers`
// (the play handlers unless given) is `handler`, the address of its byte
// after the kind returned.
inline uint32_t entry(TwinCase &c, TwinRng &rng, uint16_t code, uint16_t handler,
                      uint32_t handlers = SOUND_PLAY_HANDLERS) {
  uint32_t at = ENTRIES + ENTRY_SIZE * code;
  c.rom32(TABLE + 4 * code, at);
  uint8_t kind = uint8_t(rng.below(5));
  c.rom8(at, kind);
  c.rom16(handlers + 2 * kind, handler);
  return at + 1;
}

// A channel byte: now and then one of the edges (0, bit 7 alone, both
// ends), else any.
inline uint8_t channel_byte(TwinRng &rng) {
  static constexpr uint8_t EDGES[] = {0x00, 0x05, 0x7F, 0x80, 0x85, 0xFF};
  return rng.one_in(3) ? rng.pick(EDGES) : uint8_t(rng.next());
}

// What the game recorded for a channel: not started, or the channel byte
// it was started with (bit 7 only from the start with a second value).
inline uint8_t channel_flag(TwinRng &rng, uint8_t channel) {
  if (rng.one_in(3)) return 0;
  return rng.one_in(3) ? uint8_t(channel | 0x80) : uint8_t(channel & 0x7F);
}

// Every voice's busy byte: all idle now and then, else each busy one time
// in `one_in` with any value.
inline void voices_busy(TwinCase &c, TwinRng &rng, uint32_t one_in) {
  bool idle = rng.one_in(6);
  for (uint32_t i = 0; i < 32; i++)
    c.ram8(SOUND_VOICE_BUSY + i, !idle && rng.one_in(one_in) ? uint8_t(1 + rng.below(255)) : 0);
}

// Every channel's flag: none recorded now and then, else each recorded one
// time in `one_in`.
inline void channels_recorded(TwinCase &c, TwinRng &rng, uint32_t one_in) {
  bool none = rng.one_in(6);
  for (uint32_t i = 0; i < SOUND_CHANNELS; i++)
    c.ram8(SOUND_CHANNEL_FLAGS + i, !none && rng.one_in(one_in) ? uint8_t(1 + rng.below(255)) : 0);
}

// The entry of a code to stop, of any of the stop handlers, with the
// channel or voice it names started or not. The gate's and the mute's
// flags are random: a stop looks at neither.
inline void stop_code(TwinCase &c, TwinRng &rng, uint16_t code) {
  c.ram32(SOUND_TABLE_PTR, TABLE);
  switch (rng.below(3)) {
    case 0: {
      uint32_t at = entry(c, rng, code, STOP_CHANNEL_RELEASE, SOUND_STOP_HANDLERS);
      uint8_t channel = channel_byte(rng);
      c.rom8(at, channel);
      c.ram8(SOUND_CHANNEL_FLAGS + (channel & 0x7F), channel_flag(rng, channel));
      break;
    }
    case 1: {
      uint32_t at = entry(c, rng, code, STOP_VOICE_RELEASE, SOUND_STOP_HANDLERS);
      uint8_t group = uint8_t(1 + rng.below(4)), voice = uint8_t(1 + rng.below(8));
      uint8_t bytes[] = {group, uint8_t(rng.next()), voice, uint8_t(rng.next())};
      for (uint32_t i = 0; i < 4; i++) c.rom8(at + i, bytes[i]);
      c.ram8(SOUND_VOICE_BUSY - 1 + (group - 1) * 8 + voice, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
      break;
    }
    default:
      entry(c, rng, code, STOP_NOTHING, SOUND_STOP_HANDLERS);
  }
}

// A raw-bytes entry: none now and then, else up to a packet or a few.
inline void raw_entry(TwinCase &c, TwinRng &rng, uint16_t code) {
  uint32_t at = entry(c, rng, code, PLAY_RAW_BYTES);
  uint8_t count = uint8_t(rng.one_in(8) ? 0 : 1 + rng.below(ENTRY_SIZE - 2));
  c.rom8(at, count);
  for (uint32_t i = 0; i < count; i++) c.rom8(at + 1 + i, uint8_t(rng.next()));
}

// A voice-start entry of group 1-4 and voice 1-8, the voice busy or idle.
inline void voice_entry(TwinCase &c, TwinRng &rng, uint16_t code) {
  uint32_t at = entry(c, rng, code, PLAY_VOICE_START);
  uint8_t group = uint8_t(1 + rng.below(4)), voice = uint8_t(1 + rng.below(8));
  uint8_t bytes[] = {group, uint8_t(rng.next()), voice, uint8_t(rng.next()), uint8_t(rng.next()), uint8_t(rng.next())};
  for (uint32_t i = 0; i < 6; i++) c.rom8(at + i, bytes[i]);
  c.ram8(SOUND_VOICE_BUSY - 1 + (group - 1) * 8 + voice, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
}

// A voice-start entry played by kind 2 (the third of the play handlers'
// words names the voice start), the voice busy or idle.
inline void voice_entry_of_kind_2(TwinCase &c, TwinRng &rng, uint16_t code) {
  voice_entry(c, rng, code);
  c.rom8(ENTRIES + ENTRY_SIZE * code, 2);
  c.rom16(SOUND_PLAY_HANDLERS + 4, PLAY_VOICE_START);
}

// The request gate's flags: open (in play, or outside it with both the
// option and the gate set, the sound board not restarting) or closed by
// one of its three tests.
inline void gate(TwinCase &c, TwinRng &rng, bool open) {
  uint8_t flags = uint8_t(rng.next()), option = uint8_t(rng.next()), gate = uint8_t(rng.next());
  uint8_t restart = uint8_t(rng.below(0x80));
  if (open) {
    if (!(flags & 0x80) && (!option || !gate)) flags |= 0x80;
  } else {
    switch (rng.below(3)) {
      case 0: flags &= 0x7F; option = 0; break;
      case 1: flags &= 0x7F; gate = 0; break;
      default: restart |= 0x80; break;
    }
  }
  c.ram8(GAME_FLAGS, flags);
  c.ram8(ATTRACT_SOUND, option);
  c.ram8(ATTRACT_SOUND_GATE, gate);
  c.ram8(SOUND_RESTART, restart);
}

// The start-up step: the sequence running (now and then not) at each frame
// that does something and next to it, the level and pan of the examples or
// any, the start-up sounds as raw bytes.
inline void startup(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t FRAMES[] = {0, 1, 179, 180, 181, 239, 240, 241, 0x7FFF};
  static constexpr int8_t LEVELS[][2] = {{64, 16}, {64, -16}, {1, -20}, {-128, 127}, {-128, -128}, {127, -2}};
  c.ram8(SOUND_RESTART, uint8_t(rng.one_in(8) ? rng.below(0x80) : 0x80 | rng.next()));
  c.ram16(SOUND_RESTART_TIMER, uint16_t(rng.one_in(3) ? rng.below(300) : rng.pick(FRAMES)));
  if (rng.one_in(2)) {
    const int8_t *l = LEVELS[rng.below(6)];
    c.ram8(SOUND_LEVEL, uint8_t(l[0]));
    c.ram8(SOUND_PAN, uint8_t(rng.one_in(6) ? 0 : l[1]));
  }
  ring_index(c, rng);
  play_path(c, rng, 2);
  for (uint16_t code = 0; code < 3; code++) raw_entry(c, rng, code);
}

}  // namespace sound

#endif
#endif
