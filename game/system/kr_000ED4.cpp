// Frame service: line RAM from its work-RAM shadows: the control words, the
// fade word, three groups of flagged words whose columns are refilled when
// their flags change, and the raster tables when the game asks for them.
#include "game/system/kr_fade.h"
#include "game/system/kr_lines.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::lines;

constexpr uint32_t VIDEO_UPDATE_ENABLE = 0x4000A2;
constexpr uint32_t BASE = 0x62443E, FLIPPED_BASE = 0x6245C0;
constexpr uint32_t FADE_COLUMN = 0x1E00;  // from the base

// The control words (a5_off) and their columns from the base (gfx_off).
struct control {
  uint32_t word, column;
};
constexpr control CONTROLS[] = {{0x4000D4, 0x1C00}, {0x4000D8, 0x2000}, {0x4000DA, 0x2200}, {0x4000DC, 0x2E00},
                                {0x4000DE, 0x3000}, {0x4000E0, 0x3200}, {0x4000E2, 0x6C00}, {0x4000E4, 0x6E00},
                                {0x4000E6, 0x7000}, {0x4000E8, 0x7200}};

// A flags byte (its previous value in the byte after it) choosing which of
// four words go to their two columns each, and the column refilled when the
// flags change or have bit 4 up.
struct flagged_word {
  uint8_t bit;
  uint32_t word, first, second;
};
struct group {
  uint32_t flags;
  flagged_word words[4];
  unsigned count;
  uint32_t fill_column;
  uint16_t fill_base;
  uint32_t fill_return;
};
constexpr group GROUPS[] = {
    {0x402334, {{2, 0x402364, 0x0000, 0x0800}, {3, 0x402366, 0x0200, 0x0A00}}, 2, 0x620000, 0x1000, 0x009BFA},
    {0x402336,
     {{0, 0x402368, 0x5C00, 0x6400},
      {1, 0x40236A, 0x5E00, 0x6600},
      {2, 0x40236C, 0x6000, 0x6800},
      {3, 0x40236E, 0x6200, 0x6A00}},
     4,
     0x620C00,
     0x2800,
     0x009C66},
    {0x402338,
     {{0, 0x4000CC, 0x3C00, 0x4400},
      {1, 0x4000CE, 0x3E00, 0x4600},
      {2, 0x4000D0, 0x4000, 0x4800},
      {3, 0x4000D2, 0x4200, 0x4A00}},
     4,
     0x620800,
     0x2000,
     0x009CD2},
};
constexpr uint8_t ALWAYS_REFILL_ABOVE = 15;

// The raster tables are copied from the first visible line of the column at
// 0x624400 and of columns at fixed distances from it.
constexpr uint32_t RASTER_COLUMN = 0x624400;

void copy_table(q7mem_t *m, uint32_t table, uint32_t to) {
  for (uint32_t k = 0; k < TABLE_LONGS; k++) wr32(m, to + 4 * k, rd32(m, table + 4 * k));
}

}  // namespace

int Kr_000ED4(q7mem_t *board, tvn_ctx_t *ctx) {
  if (rd8(board, VIDEO_UPDATE_ENABLE) == 0) return rts(ctx);
  const uint32_t base = flipped(board) ? FLIPPED_BASE : BASE;

  for (const control &k : CONTROLS) wr16(board, base + k.column, rd16(board, k.word));
  if (!(rd8(board, fade::FADE_HOLD) & 0x80)) wr16(board, base + FADE_COLUMN, fade::fade_word(board));

  for (const group &g : GROUPS) {
    uint8_t before = rd8(board, g.flags + 1), now = rd8(board, g.flags);
    wr8(board, g.flags + 1, now);
    for (unsigned k = 0; k < g.count; k++) {
      const flagged_word &fw = g.words[k];
      if (!(now >> fw.bit & 1)) continue;
      uint16_t v = rd16(board, fw.word);
      wr16(board, base + fw.first, v);
      wr16(board, base + fw.second, v);
    }
    if (now > ALWAYS_REFILL_ABOVE || now != before) {
      ctx->a[0] = g.fill_column;
      w(ctx->d[0]) = g.fill_base;
      b(ctx->d[6]) = now;
      call(board, ctx, g.fill_return, sKr_009D88);
    }
  }

  const uint32_t first = RASTER_COLUMN + first_line(board);
  if (rd8(board, RASTER_TABLES_ON) != 0) {
    copy_table(board, T0, first);
    copy_table(board, T2, first + 0x4000);
    copy_table(board, T1, first + 0x6000);
  }
  if (rd8(board, SECOND_SET_ON) != 0) {
    copy_table(board, T0, first);
    copy_table(board, T2, first + 0xC00);
  }
  return rts(ctx);
}
