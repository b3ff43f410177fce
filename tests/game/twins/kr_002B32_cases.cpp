// Palette queue: empty, a few entries of each type, or full to its last
// byte; busy or not; now and then an entry of another type among them;
// blocks anywhere in palette RAM, overlapping or not; steps that pass the
// target or stop short of it; the moves and darkens of the examples.
#include "tests/game/twins/palette.h"

namespace {

// The queue as a case writes it.
struct Queue {
  TwinCase &c;
  uint32_t p = PALETTE_QUEUE;

  uint32_t room() const { return PALETTE_QUEUE_END - p; }

  // The header of an entry of c + 1 colours at `offset`, and the palette
  // they start from.
  void header(uint16_t type, uint16_t count, uint16_t offset, uint16_t step, TwinRng &rng) {
    c.ram16(p, type);
    c.ram16(p + ENTRY_COUNT, count);
    c.ram16(p + ENTRY_OFFSET, offset);
    c.ram16(p + ENTRY_STEP, step);
    for (uint32_t i = 0; i <= count; i++) c.ram32(PALETTE_RAM + offset + 4 * i, palette::entry(rng));
    p += ENTRY_COLOURS;
  }
  void colour(uint32_t v) {
    c.ram32(p, v);
    p += 4;
  }
};

uint16_t step(TwinRng &rng) { return uint16_t(rng.one_in(4) ? rng.below(256) : rng.range(1, 16)); }

// A count c (c + 1 colours) of at most `most`: mostly small.
uint16_t count(TwinRng &rng, uint32_t most) {
  uint32_t n = rng.one_in(6) ? rng.below(200) : rng.below(16);
  return uint16_t(n < most ? n : most);
}

// An entry of `type` with c + 1 colours.
void entry(Queue &q, TwinRng &rng, uint16_t type, uint16_t c) {
  q.header(type, c, palette::offset(rng, c + 1u), type == QUEUE_COPY ? uint16_t(rng.next()) : step(rng), rng);
  if (type == QUEUE_DARKEN) return;  // no colours of its own
  for (uint32_t i = 0; i <= c; i++) q.colour(type == QUEUE_COPY ? rng.next() : palette::entry(rng));
}

// The moves of the examples, step 4, in each component: 0x10 toward 0x20
// gives 0x14, 0x1E gives 0x20, 0x30 toward 0x20 gives 0x2C; and 0x00102030
// darkened by 0x20 gives 0x00000010.
void examples(Queue &q) {
  constexpr uint32_t CURRENT[] = {0x10, 0x1E, 0x30}, TARGET[] = {0x20, 0x20, 0x20};
  constexpr uint16_t AT = 0x0100, DARK_AT = 0x0200;
  q.c.ram16(q.p, QUEUE_TOWARD);
  q.c.ram16(q.p + ENTRY_COUNT, 8);
  q.c.ram16(q.p + ENTRY_OFFSET, AT);
  q.c.ram16(q.p + ENTRY_STEP, 4);
  q.p += ENTRY_COLOURS;
  for (int shift = 0; shift <= 16; shift += 8)
    for (int i = 0; i < 3; i++) {
      q.c.ram32(PALETTE_RAM + AT + 4 * uint32_t(3 * shift / 8 + i), CURRENT[i] << shift);
      q.colour(TARGET[i] << shift);
    }
  q.c.ram16(q.p, QUEUE_DARKEN);
  q.c.ram16(q.p + ENTRY_COUNT, 0);
  q.c.ram16(q.p + ENTRY_OFFSET, DARK_AT);
  q.c.ram16(q.p + ENTRY_STEP, 0x20);
  q.c.ram32(PALETTE_RAM + DARK_AT, 0x00102030);
  q.p += ENTRY_COLOURS;
}

}  // namespace

TWIN_CASES(002B32, 300) {
  palette::tables(c, rng);
  c.ram8(PALETTE_QUEUE_BUSY, rng.one_in(8) ? uint8_t(1 + rng.below(255)) : 0);
  Queue q{c};
  bool full = rng.one_in(8);
  uint32_t entries = full ? 1000 : rng.below(8);
  uint32_t other_at = rng.one_in(8) ? rng.below(entries + 1) : ~0u;
  if (!full && rng.one_in(6)) examples(q);
  for (uint32_t i = 0; i < entries && q.room() >= 8; i++) {
    if (i == other_at) {
      uint16_t other = uint16_t(rng.one_in(2) ? rng.range(3, 8) : rng.range(3, 0xFFFF));
      c.ram16(q.p, other);
      q.p += 8;
      continue;
    }
    uint16_t type = uint16_t(q.room() < 12 ? QUEUE_DARKEN : rng.below(3));
    uint16_t n = count(rng, type == QUEUE_DARKEN ? 199 : (q.room() - 12) / 4);
    if (full && type != QUEUE_DARKEN && q.room() < 12 + 4 * 16) n = uint16_t((q.room() - 12) / 4);
    entry(q, rng, type, n);
  }
  c.ram32(PALETTE_QUEUE_PTR, q.p);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
