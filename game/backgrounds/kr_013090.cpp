// A tile layout drawn at once into the playfield at A3: blocks through their
// writers and cleared rectangles, up to the end word. Only the writers that
// draw tile 0 are carried.
#include "game/backgrounds/kr_tile_layouts.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t END = 0xFFFF;
constexpr uint16_t NOT_CARRIED = 0x8000, CLEAR = 0x4000, CLEAR_ROWS = 0x3FFF;
constexpr uint32_t BLOCK_ADDRESS = 0x0FFFFFFF;
constexpr uint32_t WRITER_RETURN = 0x0130D2, CLEAR_RETURN = 0x013102;

// Writers by kind; the odd kinds, which leave tile 0 unwritten, give up.
constexpr tvn_native_fn WRITERS[8] = {Kr_001F7C, nullptr, Kr_00208C, nullptr, Kr_002000, nullptr, Kr_002116, nullptr};

}  // namespace

int Kr_013090(q7mem_t *board, tvn_ctx_t *ctx) {
  for (;;) {
    const uint32_t command = ctx->a[2];
    const uint16_t word = rd16(board, command);
    if (word == END) {
      ctx->a[2] += 2;
      return rts(ctx);
    }
    if (word & NOT_CARRIED) return -1;
    if (word & CLEAR) {
      w(ctx->d[1]) = word & CLEAR_ROWS;
      w(ctx->d[0]) = rd16(board, command + 2);
      ctx->a[0] = ctx->a[3] + sx16(rd16(board, command + 4));
      ctx->a[2] += 6;
      tiles::clear_cell_rectangle(board, ctx, CLEAR_RETURN);
      continue;
    }
    const uint32_t block = rd32(board, command + 4);
    const tvn_native_fn writer = WRITERS[block >> 29];
    if (!writer) return -1;
    ctx->d[0] = uint32_t(word & tiles::ATTRIBUTE_BITS) << 16 | (ctx->d[0] & 0xFFFF);
    ctx->a[0] = ctx->a[3] + sx16(rd16(board, command + 2));
    ctx->a[1] = ctx->d[2] = block & BLOCK_ADDRESS;
    ctx->a[2] += 8;
    KR_TRY(call(board, ctx, WRITER_RETURN, writer));
  }
}
