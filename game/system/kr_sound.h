// The game's side of the sound command ring: packets staged in work RAM and
// copied into the ring in shared RAM, and the play path of a sound code
// through its table entry to a handler. The play path is instantiated with
// the handlers its caller needs; an entry of any other kind gives up before
// anything is written to the ring.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "native/kr_helpers.h"

namespace kr::sound {

inline constexpr uint32_t RING = 0xC00000;
inline constexpr uint16_t RING_MASK = 0x3FF;
inline constexpr uint32_t RING_INDEX = 0xC00480;  // the writer's offset times 2
inline constexpr uint32_t VOICE_BUSY = 0x40F075;  // + (group - 1) x 8 + voice
inline constexpr uint32_t TABLE_PTR = 0x40F09C;
inline constexpr uint32_t MUTE = 0x40F0A0;
inline constexpr uint32_t PACKET = 0x40F122;
inline constexpr uint32_t HIGHEST_CODE = 0x0B5EB4;
// The sound board's start-up sequence: bit 7 while it runs, and its frames.
inline constexpr uint32_t RESTART = 0x4000A4;
inline constexpr uint32_t RESTART_TIMER = 0x4000A6;
inline constexpr uint32_t PLAY_HANDLERS = 0x0B568E;

// Play handlers, by their distance from the handler table.
enum handler : uint16_t {
  CHANNEL_START = 10,
  CHANNEL_START_SECOND = 124,
  VOICE_START = 192,
  RAW_BYTES = 300,
  NOTHING = 322,
};

inline constexpr uint8_t VOICE_STOP = 0x8F, VOICE_START_A = 0x8D, VOICE_START_B = 0x8E;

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

// Voice start: a stop first when the voice is still busy, its two start
// packets, then the voice marked busy with the value a later stop sends.
inline void voice_start(q7mem_t *m, tvn_ctx_t *c, uint32_t entry) {
  uint8_t group = rd8(m, entry + 1), e1 = rd8(m, entry + 2), voice = rd8(m, entry + 3);
  uint8_t e3 = rd8(m, entry + 4), e4 = rd8(m, entry + 5), e5 = rd8(m, entry + 6);
  uint32_t busy = VOICE_BUSY + (uint32_t(group) - 1) * 8 + voice;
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
  uint32_t entry = rd32(m, rd32(m, TABLE_PTR) + 4 * uint32_t(n));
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
  static_assert(((Handlers == VOICE_START || Handlers == RAW_BYTES) && ...), "handler not carried");
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | A(0) | A(1) | A(2);
  play_target t = resolve(m, rd16(m, c->a[7] + 4));
  if (t.plays && !covers<Handlers...>(t.handler)) return -1;
  movem_push<4>(m, c, 7, SAVED);
  if (t.plays) {
    w(c->d[1]) = uint16_t(index >> 1);
    c->a[1] = RING;
    c->a[0] = t.entry + 1;
    if (t.handler == VOICE_START)
      voice_start(m, c, t.entry);
    else
      raw_bytes(m, c, t.entry);
    index = uint16_t(c->d[1] << 1);
    wr16(m, RING_INDEX, index);
  }
  movem_pop<4>(m, c, 7, SAVED);
  return rts(c);
}

// A single request.
template <uint16_t... Handlers>
inline int play(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t index = rd16(m, RING_INDEX);
  return play_from<Handlers...>(m, c, index);
}

}  // namespace kr::sound
