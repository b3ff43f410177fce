// Blanks an area of the text layer: 15 rows of six cells, each row's from
// its last cell down. D7.w, the cell count, is kept on the stack meanwhile.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t FIRST_ROW = 0x61C60A;  // its cells run to 0x61C614
constexpr uint32_t ROWS = 15;
constexpr uint16_t LAST_CELL = 5;  // index of a row's last cell
}  // namespace

int Kr_00948E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  push16(board, ctx, uint16_t(ctx->d[7]));
  w(ctx->d[1]) = LAST_CELL;
  ctx->a[0] = FIRST_ROW;
  for (uint32_t row = 0; row < ROWS; row++, ctx->a[0] += text::TEXT_ROW)
    for (int cell = LAST_CELL; cell >= 0; cell--) wr16(board, ctx->a[0] + 2 * uint32_t(cell), 0);
  w(ctx->d[0]) = 0xFFFF;  // the row count, run out
  w(ctx->d[7]) = pop16(board, ctx);
  return rts(ctx);
}
