// One character of the large font at A0: 2 x 2 cells, the character in
// D1.b. A0 moves on two rows.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t GLYPHS = 0x0025C2;  // ROM: four tiles per character

// The font's characters in order: '0'-'9', 'A'-'Z', '.', '?', '_'.
// Anything else is a blank.
int glyph_index(uint8_t ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch == '.') return 36;
  if (ch == '?') return 37;
  if (ch == '_') return 38;
  return -1;
}

// The cells of a character around a = A0, in the order the glyph fills them.
constexpr int32_t GLYPH_CELLS[] = {-2, 0, 126, 128};
constexpr int32_t BLANK_CELLS[] = {0, 128, -2, 126};

}  // namespace

int Kr_00252A(q7mem_t *board, tvn_ctx_t *ctx) {
  push16(board, ctx, uint16_t(ctx->d[2]));
  w(ctx->d[2]) = 0;
  uint32_t a = ctx->a[0];
  int n = glyph_index(uint8_t(ctx->d[1]));
  if (n >= 0) {
    w(ctx->d[2]) = uint16_t(n);
    for (int k = 0; k < 4; k++) {
      b(ctx->d[1]) = rd8(board, GLYPHS + 4 * uint32_t(n) + uint32_t(k));
      wr16(board, a + uint32_t(GLYPH_CELLS[k]), uint16_t(ctx->d[1]));
    }
  } else {
    for (int32_t cell : BLANK_CELLS) wr16(board, a + uint32_t(cell), 0);
  }
  ctx->a[0] = a + 2 * text::TEXT_ROW;
  w(ctx->d[2]) = pop16(board, ctx);
  return rts(ctx);
}
