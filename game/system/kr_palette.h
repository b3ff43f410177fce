// The palette queue and the colour conversion, written once for the frame
// service that applies the queue, the producers that fill it and the colour
// cycling. A palette entry is a long 0x00RRGGBB; ROM colours are 15-bit
// words (red bits 10-14, green 5-9, blue 0-4) looked up in three tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::pal {

inline constexpr uint32_t PALETTE = 0x440000;

// palette_queue: entries packed from QUEUE on; QUEUE_PTR is where the next
// one goes. The frame service leaves the queue alone while QUEUE_BUSY is set.
inline constexpr uint32_t QUEUE_BUSY = 0x401598;
inline constexpr uint32_t QUEUE = 0x40159C;
inline constexpr uint32_t QUEUE_PTR = 0x40225C;
// The last start from which an entry still ends inside the queue: a copy or
// toward entry's colours, and a darken entry's 8 bytes.
inline constexpr uint32_t LAST_COLOURS_START = 0x402250;
inline constexpr uint32_t LAST_DARKEN_START = 0x402254;

enum entry_type : uint16_t { COPY = 0, TOWARD = 1, DARKEN = 2 };

// Entry fields: type, count c (c + 1 colours), palette byte offset, step;
// the colours follow from +8.
inline constexpr uint32_t ENTRY_COUNT = 2, ENTRY_OFFSET = 4, ENTRY_STEP = 6, ENTRY_COLOURS = 8;

// The entry address of palette byte offset o, a signed word.
inline uint32_t palette_at(uint16_t o) { return PALETTE + sx16(o); }

// ---- Colour conversion --------------------------------------------------------

// ROM: a long per component value, already in its place in the entry.
inline constexpr uint32_t RED_TERMS = 0x0029A8;
inline constexpr uint32_t GREEN_TERMS = 0x002A28;
inline constexpr uint32_t BLUE_TERMS = 0x002AA8;

// The component masks every caller sets in D3.w, D4.w and D5.w.
inline constexpr uint16_t RED_MASK = 0x7C00, GREEN_MASK = 0x03E0, BLUE_MASK = 0x001F;

inline void set_masks(tvn_ctx_t *c) {
  w(c->d[3]) = RED_MASK;
  w(c->d[4]) = GREEN_MASK;
  c->d[5] = BLUE_MASK;
}

// The three terms of colour word w under the masks in D3-D5: red index =
// (D3.w AND w) rotated left by 6, green (D4.w AND w) >> 5, blue D5.w AND w.
// The indices are words, scaled as signed words into their tables; D0.w,
// D1.w and D2.w keep them as the 68k code does.
struct terms {
  uint32_t red, green, blue;
};

inline terms look_up(q7mem_t *m, tvn_ctx_t *c, uint16_t colour) {
  uint16_t red = uint16_t(colour & c->d[3]);
  red = uint16_t(red << 6 | red >> 10);
  w(c->d[0]) = red;
  w(c->d[1]) = uint16_t((colour & c->d[4]) >> 5);
  w(c->d[2]) = uint16_t(colour & c->d[5]);
  return {rd32(m, RED_TERMS + 4 * sx16(c->d[0])), rd32(m, GREEN_TERMS + 4 * sx16(c->d[1])),
          rd32(m, BLUE_TERMS + 4 * sx16(c->d[2]))};
}

// pal_convert_n: N colour words from (A0)+ converted to entries at (A1)+.
// D0 ends as the last entry, D1.w and D2.w as its green and blue indices.
// Pops the return address.
template <unsigned N>
int pal_convert_n(q7mem_t *m, tvn_ctx_t *c) {
  for (unsigned n = 0; n < N; n++, c->a[0] += 2, c->a[1] += 4) {
    terms t = look_up(m, c, rd16(m, c->a[0]));
    c->d[0] = t.red + t.green + t.blue;
    wr32(m, c->a[1], c->d[0]);
  }
  cc_logic<32>(c, c->d[0]);
  return rts(c);
}

// ---- Component arithmetic -------------------------------------------------------

// The steps of one step word s, per component: blue s, green s x 256 in 16
// bits, red s x 0x10000.
struct component {
  uint32_t mask;
  uint32_t step(uint16_t s) const {
    return mask == 0xFF ? s : mask == 0xFF00 ? uint16_t(s << 8) : uint32_t(s) << 16;
  }
};
inline constexpr component COMPONENTS[] = {{0xFF0000}, {0xFF00}, {0xFF}};

// max(v, 0) of a term less a step, as signed longs.
inline uint32_t floor_zero(uint32_t v) { return int32_t(v) < 0 ? 0 : v; }

// ---- Producers ------------------------------------------------------------------

// The registers the colour producers keep on the stack while they work.
inline constexpr uint16_t PRODUCER_SAVES = D(0) | D(1) | D(2) | D(3) | D(4) | D(5) | D(7) | A(0) | A(1);

// Appends an entry of the given type for palette offset D0.w and count D1.w
// (and step D2.w but for copies); copy and toward entries carry the c + 1
// colours colour(word) makes of the words at A0. An entry that would run
// past the queue is dropped. The busy byte is held meanwhile.
template <typename Colour>
void append(q7mem_t *m, tvn_ctx_t *c, entry_type type, Colour colour) {
  wr8(m, QUEUE_BUSY, 0xFF);
  const uint32_t p = rd32(m, QUEUE_PTR), count = uint16_t(c->d[1]);
  const bool colours = type != DARKEN;
  if (colours ? p + 4 * count <= LAST_COLOURS_START : p <= LAST_DARKEN_START) {
    wr16(m, p, type);
    wr16(m, p + ENTRY_COUNT, uint16_t(count));
    wr16(m, p + ENTRY_OFFSET, uint16_t(c->d[0]));
    if (type != COPY) wr16(m, p + ENTRY_STEP, uint16_t(c->d[2]));
    if (colours) {
      const uint32_t words = c->a[0];
      set_masks(c);
      for (uint32_t i = 0; i <= count; i++) wr32(m, p + ENTRY_COLOURS + 4 * i, colour(look_up(m, c, rd16(m, words + 2 * i))));
    }
    wr32(m, QUEUE_PTR, colours ? p + 4 * count + 12 : p + ENTRY_COLOURS);
  }
  wr8(m, QUEUE_BUSY, 0);
}

// A colour as its three terms make it.
inline uint32_t sum(const terms &t) { return t.red + t.green + t.blue; }

// A copy or toward entry of converted colours, registers kept.
template <typename Colour>
int produce(q7mem_t *m, tvn_ctx_t *c, entry_type type, Colour colour) {
  movem_push<4>(m, c, 7, PRODUCER_SAVES);
  append(m, c, type, colour);
  movem_pop<4>(m, c, 7, PRODUCER_SAVES);
  return rts(c);
}

// ---- Block lists ----------------------------------------------------------------

// One block of a screen's palette set-up: count + 1 colours at ROM `colours`
// for palette offset `offset`.
struct block {
  uint16_t offset;
  uint32_t colours;
  uint16_t count = 30;
};

// Hands each block to the producer in turn with D0.w = its offset, D1.w =
// its count and A0 = its colours (the step, where one is taken, already in
// D2.w); ret is the return address of the calls. A give-up passes up.
template <size_t N>
int queue_blocks(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn producer, const block (&blocks)[N], uint32_t ret) {
  for (const block &k : blocks) {
    w(c->d[0]) = k.offset;
    w(c->d[1]) = k.count;
    c->a[0] = k.colours;
    KR_TRY(call(m, c, ret, producer));
  }
  return 0;
}

// The same for darkenings, which take no colours: D0.w and D1.w only.
template <size_t N>
int darken_blocks(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn producer, const uint16_t (&offsets)[N], uint32_t ret) {
  for (uint16_t offset : offsets) {
    w(c->d[0]) = offset;
    w(c->d[1]) = 30;
    KR_TRY(call(m, c, ret, producer));
  }
  return 0;
}

}  // namespace kr::pal
