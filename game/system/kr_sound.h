// The game's side of the sound command ring: packets staged in work RAM and
// copied into the ring in shared RAM, the play and stop paths of a sound
// code through its table entry to a handler, and the channel fade. The play
// path is instantiated with the handlers its caller needs; an entry of any
// other kind gives up before anything is written to the ring.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::sound {

inline constexpr uint32_t RING = 0xC00000;
inline constexpr uint16_t RING_MASK = 0x3FF;
inline constexpr uint32_t RING_INDEX = 0xC00480;  // the writer's offset times 2
inline constexpr uint32_t VOICE_BUSY = 0x40F075;  // + (group - 1) x 8 + voice
inline constexpr uint32_t TABLE_PTR = 0x40F09C;
inline constexpr uint32_t TABLE = 0x0B5CFC;  // what the initialisation sets it to
inline constexpr uint32_t MUTE = 0x40F0A0;
// A byte per channel: 0, or the channel byte its release sends.
inline constexpr uint32_t CHANNEL_FLAGS = 0x40F0A2;
inline constexpr unsigned CHANNELS = 128;
inline constexpr unsigned GROUPS = 4, VOICES = 8;
inline constexpr uint32_t PACKET = 0x40F122;
inline constexpr uint32_t HIGHEST_CODE = 0x0B5EB4;
// The sound board's start-up sequence: bit 7 while it runs, and its frames.
inline constexpr uint32_t RESTART = 0x4000A4;
inline constexpr uint32_t RESTART_TIMER = 0x4000A6;
// The request gate: sound in play, or outside play when the operator option
// and the run-time gate both allow it.
inline constexpr uint32_t ATTRACT_SOUND = 0x4022B0, ATTRACT_SOUND_GATE = 0x402309;
inline constexpr uint32_t PLAY_HANDLERS = 0x0B568E;
inline constexpr uint32_t STOP_HANDLERS = 0x0B580A;

// Play handlers, by their distance from the handler table.
enum handler : uint16_t {
  CHANNEL_START = 10,
  CHANNEL_START_SECOND = 124,
  VOICE_START = 192,
  RAW_BYTES = 300,
  NOTHING = 322,
};

// Stop handlers, likewise.
enum stop_handler : uint16_t {
  CHANNEL_RELEASE = 10,
  VOICE_RELEASE = 66,
  STOP_NOTHING = 114,
};

inline constexpr uint8_t CHANNEL_ON = 0x81, CHANNEL_OFF = 0x82, CHANNEL_VALUE = 0x86, CHANNEL_SECOND = 0x88;
inline constexpr uint8_t CHANNEL_FADE = 0x89;
inline constexpr uint8_t VOICE_STOP = 0x8F, VOICE_START_A = 0x8D, VOICE_START_B = 0x8E;

// The registers the play, stop and fade paths save around their work.
inline constexpr uint16_t REQUEST_SAVED = D(0) | D(1) | D(2) | A(0) | A(1) | A(2);

// One byte into the ring at the offset in D1.w, which then steps and wraps.
inline void ring_put(q7mem_t *m, tvn_ctx_t *c, uint8_t v) {
  wr8(m, c->a[1] + uint16_t(c->d[1]), v);
  w(c->d[1]) = uint16_t((c->d[1] + 1) & RING_MASK);
}

// The packet copy at 0x0B55EA: the staged packet's length byte, then the
// rest of it.
inline void copy_packet(q7mem_t *m, tvn_ctx_t *c) {
  c->a[2] = PACKET;
  uint8_t length = rd8(m, c->a[2]++);
  ring_put(m, c, length);
  for (unsigned k = 1; k < length; k++) ring_put(m, c, rd8(m, c->a[2]++));
  w(c->d[0]) = 0xFFFF;
}

// Stages {length, bytes...} and copies it into the ring.
inline void send(q7mem_t *m, tvn_ctx_t *c, std::initializer_list<uint8_t> bytes) {
  uint32_t at = PACKET;
  wr8(m, at++, uint8_t(bytes.size() + 1));
  for (uint8_t v : bytes) wr8(m, at++, v);
  copy_packet(m, c);
}

// The ring offset of the next free byte, from the index word.
inline void start_at(tvn_ctx_t *c, uint16_t index) {
  w(c->d[1]) = uint16_t(index >> 1);
  c->a[1] = RING;
}

inline uint32_t entry_of(q7mem_t *m, uint16_t code) { return rd32(m, rd32(m, TABLE_PTR) + 4 * uint32_t(code)); }

inline uint32_t voice_busy(uint8_t group, uint8_t voice) { return VOICE_BUSY + (uint32_t(group) - 1) * VOICES + voice; }

// Channel start: the channel recorded without its bit 7, started, given its
// value; a channel byte with bit 7 set gives the value to both channels.
inline void channel_start(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t channel = rd8(m, entry + 1), value = rd8(m, entry + 2);
  uint8_t low = channel & 0x7F;
  wr8(m, CHANNEL_FLAGS + low, low);
  if (channel & 0x80) b(c->d[2]) = low;
  send(m, c, {CHANNEL_ON, channel});
  send(m, c, {CHANNEL_VALUE, channel, value});
  if (channel & 0x80) send(m, c, {CHANNEL_VALUE, low, value});
}

// Channel start with a second value: the channel recorded whole, bit 7
// included, started, then given both values.
inline void channel_start_second(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t channel = rd8(m, entry + 1), value = rd8(m, entry + 2), second = rd8(m, entry + 3);
  wr8(m, CHANNEL_FLAGS + (channel & 0x7F), channel);
  send(m, c, {CHANNEL_ON, channel});
  send(m, c, {CHANNEL_VALUE, channel, value});
  send(m, c, {CHANNEL_SECOND, channel, second});
}

// The release of a recorded channel byte: its value cleared, then the
// channel let go.
inline void release_channel(q7mem_t *m, tvn_ctx_t *c, uint8_t recorded) {
  send(m, c, {CHANNEL_VALUE, recorded, 0});
  send(m, c, {CHANNEL_OFF, recorded});
}

// Channel release: only a channel the game started, which is forgotten.
inline void channel_release(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint32_t flag = CHANNEL_FLAGS + (rd8(m, entry + 1) & 0x7F);
  uint8_t recorded = rd8(m, flag);
  b(c->d[2]) = recorded;
  if (recorded == 0) return;
  wr8(m, flag, 0);
  release_channel(m, c, recorded);
}

// Voice release: a busy voice is stopped with its start value and marked idle.
inline void voice_release(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t group = rd8(m, entry + 1), voice = rd8(m, entry + 3);
  uint32_t busy = voice_busy(group, voice);
  uint8_t value = rd8(m, busy);
  if (value == 0) return;
  wr8(m, busy, 0);
  send(m, c, {VOICE_STOP, group, voice, value});
}

// Voice start: a stop first when the voice is still busy, its two start
// packets, then the voice marked busy with the value a later stop sends.
inline void voice_start(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t group = rd8(m, entry + 1), e1 = rd8(m, entry + 2), voice = rd8(m, entry + 3);
  uint8_t e3 = rd8(m, entry + 4), e4 = rd8(m, entry + 5), e5 = rd8(m, entry + 6);
  uint32_t busy = voice_busy(group, voice);
  if (uint8_t old = rd8(m, busy)) send(m, c, {VOICE_STOP, group, voice, old});
  send(m, c, {VOICE_START_A, group, voice, e3, e4});
  send(m, c, {VOICE_START_B, group, voice, e5, e1});
  wr8(m, busy, e5);
}

// Raw bytes: a count, then that many bytes copied into the ring unchanged.
inline void raw_bytes(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t count = rd8(m, entry + 1);
  for (uint32_t k = 0; k < count; k++) ring_put(m, c, rd8(m, entry + 2 + k));
}

// The gate's first test: in play, or outside it with the operator option
// and the run-time gate both set.
inline bool gate_allows(q7mem_t *m) {
  return (rd8(m, GAME_FLAGS) & 0x80) || (rd8(m, ATTRACT_SOUND) != 0 && rd8(m, ATTRACT_SOUND_GATE) != 0);
}

// Whether the gate at 0x0B562A lets a request through to the play routine.
inline bool gate_passes(q7mem_t *m) { return gate_allows(m) && !(rd8(m, RESTART) & 0x80); }

// What a play request of code comes to: nothing at all (muted, or a code out
// of range), or the handler of the code's entry.
struct play_target {
  bool plays;
  uint32_t entry;
  uint16_t handler;
};

inline play_target resolve(q7mem_t *m, uint16_t code) {
  int16_t n = int16_t(code);
  if (rd8(m, MUTE) != 0 || n < 0 || n > int16_t(rd16(m, HIGHEST_CODE))) return {false, 0, 0};
  uint32_t entry = entry_of(m, code);
  return {true, entry, rd16(m, PLAY_HANDLERS + 2 * uint32_t(rd8(m, entry)))};
}

template <uint16_t... Handlers>
constexpr bool covers(uint16_t h) {
  return ((h == Handlers) || ...);
}

// Whether a play of code, as resolve finds it now, stays within Handlers:
// for callers that must know before their first write to the board.
template <uint16_t... Handlers>
inline bool play_covered(q7mem_t *m, uint16_t code) {
  play_target t = resolve(m, code);
  return !t.plays || covers<Handlers...>(t.handler);
}

// The play routine at 0x0B5644, entered with the code word above its return
// address. Keeps every register; the ring index is stored once, after all
// of the request's bytes. index is the index word as the request finds it:
// a caller making several requests passes on what the last one stored,
// since under verification the board holds its writes back and reads the
// word as it was before the call.
template <uint16_t... Handlers>
inline int play_from(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  static_assert(((Handlers == VOICE_START || Handlers == RAW_BYTES || Handlers == CHANNEL_START ||
                  Handlers == CHANNEL_START_SECOND || Handlers == NOTHING) &&
                 ...),
                "handler not carried");
  play_target t = resolve(m, rd16(m, c->a[7] + 4));
  if (t.plays && !covers<Handlers...>(t.handler)) return -1;
  movem_push<4>(m, c, 7, REQUEST_SAVED);
  if (t.plays) {
    start_at(c, index);
    c->a[0] = t.entry + 1;
    if (t.handler == VOICE_START)
      voice_start(m, c, t.entry);
    else if (t.handler == CHANNEL_START)
      channel_start(m, c, t.entry);
    else if (t.handler == CHANNEL_START_SECOND)
      channel_start_second(m, c, t.entry);
    else if (t.handler == RAW_BYTES)
      raw_bytes(m, c, t.entry);
    // NOTHING plays nothing, but the index is stored back all the same.
    index = uint16_t(c->d[1] << 1);
    wr16(m, RING_INDEX, index);
  }
  movem_pop<4>(m, c, 7, REQUEST_SAVED);
  return rts(c);
}

// A single request.
template <uint16_t... Handlers>
inline int play(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t index = rd16(m, RING_INDEX);
  return play_from<Handlers...>(m, c, index);
}

// The request at 0x0B562A: nothing unless the gate passes, then the play
// routine on the same stack; index as for play_from.
template <uint16_t... Handlers>
inline int request_from(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  if (!gate_passes(m)) return rts(c);
  return play_from<Handlers...>(m, c, index);
}

// Whether that request of code would stay within Handlers.
template <uint16_t... Handlers>
inline bool request_covered(q7mem_t *m, uint16_t code) {
  return !gate_passes(m) || play_covered<Handlers...>(m, code);
}

// The request at 0x0B562A: the gate, then the play routine with the same
// code word. A request the gate stops does nothing.
template <uint16_t... Handlers>
inline int sKr_0B562A(q7mem_t *m, tvn_ctx_t *c) {
  if (!gate_passes(m)) return rts(c);
  return play<Handlers...>(m, c);
}

// The stop handler of code's entry, found before anything is written.
inline uint16_t stop_handler_of(q7mem_t *m, uint16_t code) {
  return rd16(m, STOP_HANDLERS + 2 * uint32_t(rd8(m, entry_of(m, code))));
}

inline bool stop_covered(q7mem_t *m, uint16_t code) {
  return covers<CHANNEL_RELEASE, VOICE_RELEASE, STOP_NOTHING>(stop_handler_of(m, code));
}

// The stop routine at 0x0B57D2, entered with the code word above its return
// address: no gate, no mute and no range test. Keeps every register and
// stores the index once; index as for play_from.
inline int sKr_0B57D2(q7mem_t *m, tvn_ctx_t *c, uint16_t &index) {
  uint16_t code = rd16(m, c->a[7] + 4);
  if (!stop_covered(m, code)) return -1;
  movem_push<4>(m, c, 7, REQUEST_SAVED);
  start_at(c, index);
  uint32_t entry = entry_of(m, code);
  c->a[0] = entry + 1;
  uint16_t handler = stop_handler_of(m, code);
  if (handler == CHANNEL_RELEASE)
    channel_release(m, c, entry);
  else if (handler == VOICE_RELEASE)
    voice_release(m, c, entry);
  index = uint16_t(c->d[1] << 1);
  wr16(m, RING_INDEX, index);
  movem_pop<4>(m, c, 7, REQUEST_SAVED);
  return rts(c);
}

// The channel fade, entered with four words above its return address,
// nearest first: code, time t, levels a and b. A level with bit 7 set is
// replaced in its slot by the entry's level byte. Only a channel the game
// started is faded; it stays recorded. The packet goes straight into the
// ring, not through the staging buffer. Keeps every register.
inline int channel_fade(q7mem_t *m, tvn_ctx_t *c) {
  constexpr uint16_t SAVED = D(0) | D(1) | A(0) | A(1) | A(2);
  const uint32_t args = c->a[7] + 4;
  movem_push<4>(m, c, 7, SAVED);
  uint32_t entry = entry_of(m, rd16(m, args));
  uint8_t channel = rd8(m, entry + 1);
  if (rd8(m, CHANNEL_FLAGS + (channel & 0x7F)) != 0) {
    for (uint32_t slot : {args + 4, args + 6})
      if (rd8(m, slot + 1) & 0x80) wr8(m, slot + 1, rd8(m, entry + 2));
    start_at(c, rd16(m, RING_INDEX));
    for (uint8_t v : {uint8_t(7), CHANNEL_FADE, channel, rd8(m, args + 5), rd8(m, args + 7), rd8(m, args + 3), uint8_t(0)})
      ring_put(m, c, v);
    wr16(m, RING_INDEX, uint16_t(c->d[1] << 1));
  }
  movem_pop<4>(m, c, 7, SAVED);
  return rts(c);
}

}  // namespace kr::sound
