// Unpacks the settings image into the single option bytes the game reads.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SETTINGS_WORD = 0x4022CC;

// Bits of the settings word and the option byte each becomes (0 or 1).
struct flag {
  unsigned bit;
  uint32_t option;
};
constexpr flag FLAGS[] = {{2, 0x4022AE}, {15, 0x4022AF}, {14, 0x4022B0}, {13, 0x4022B4}};

// Bytes taken over as they are, in the order the 68k code copies them.
struct copy {
  uint32_t from, to;
};
constexpr copy BYTES[] = {{0x4022D6, 0x4022B1}, {0x4022DA, 0x4022BC}, {0x4022DB, 0x4022BD},
                          {0x4022DC, 0x4022BE}, {0x4022DD, 0x4022BF}, {0x4022DE, 0x4022C0},
                          {0x4022DF, 0x4022C1}, {0x4022D7, 0x4022B2}, {0x4022D8, 0x4022B3},
                          {0x4022D9, 0x4022B5}};

// A coin slot's byte: its high nibble and its low nibble, left in D0.w and D1.b.
void coin_nibbles(q7mem_t *m, tvn_ctx_t *c, uint32_t from, uint32_t to) {
  uint8_t v = rd8(m, from);
  w(c->d[0]) = uint16_t(v >> 4);
  b(c->d[1]) = uint8_t(v & 0x0F);
  wr8(m, to, uint8_t(c->d[0]));
  wr8(m, to + 1, uint8_t(c->d[1]));
}

}  // namespace

int Kr_003EDA(q7mem_t *board, tvn_ctx_t *ctx) {
  w(ctx->d[7]) = rd16(board, SETTINGS_WORD);
  for (const flag &f : FLAGS) wr8(board, f.option, uint8_t(ctx->d[7] >> f.bit & 1));
  for (const copy &k : BYTES) wr8(board, k.to, rd8(board, k.from));
  coin_nibbles(board, ctx, 0x4022CE, 0x4022B6);
  coin_nibbles(board, ctx, 0x4022CF, 0x4022B8);
  wr8(board, 0x4022BA, rd8(board, 0x4022D0));
  wr8(board, 0x4022BB, rd8(board, 0x4022D1));
  return rts(ctx);
}
