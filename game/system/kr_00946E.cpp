// A block of text lines in small tiles, the first down from its cell, each
// further line one column to the left. The block (long at A6 - 48) is the
// first cell's offset in text RAM, then the lines, then an empty line.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t BLOCK = 48;  // long at A6 - 48
constexpr uint16_t BLOCK_ATTR = 0x2000;
constexpr uint32_t LINE_RETURN = 0x009488;
constexpr uint32_t NEXT_COLUMN = 2;
}  // namespace

int Kr_00946E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint32_t block = rd32(board, ctx->a[6] - BLOCK);
  ctx->a[2] = text::TEXT_RAM + sx16(rd16(board, block));
  ctx->a[1] = block + 2;
  w(ctx->d[1]) = BLOCK_ATTR;
  for (; rd8(board, ctx->a[1]) != 0; ctx->a[2] -= NEXT_COLUMN) {
    ctx->a[0] = ctx->a[2];
    KR_TRY(call(board, ctx, LINE_RETURN, text::print_string));
  }
  return rts(ctx);
}
