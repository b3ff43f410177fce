// The row generator's start: the two streams store their state and send
// their first child at once; any other mode spreads its whole row evenly
// across the screen in this frame and frees the generator.
#include "game/enemies1/kr_generators.h"
#include "native/kr_routines.h"

using namespace kr::generator;

namespace {

constexpr uint8_t ROW_HEADING = 0xC0;
constexpr uint32_t ROW_WIDTH = 0x12000, HALF_ROW = 0x9000, NARROWEST = 0x2000;

// The spacing of n children over the row's width, as an unsigned word
// division: a quotient too large for a word (or n = 0) gives the narrowest.
uint32_t spacing(uint8_t n) {
  if (n == 0 || ROW_WIDTH / n > 0xFFFF) return NARROWEST;
  return ROW_WIDTH / n;
}

}  // namespace

int Kr_03F91C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t mode = rd8(board, rec + VARIANT_BYTE) & 0x7F;
  wr8(board, rec + MODE, mode);
  if (mode == 1 || mode == 2) {
    wr32(board, rec + STATE_ROUTINE, EDGE_STREAM);
    return Kr_03F9B2(board, ctx);
  }
  if (mode == 3) {
    wr32(board, rec + STATE_ROUTINE, RANDOM_STREAM);
    return Kr_03FA30(board, ctx);
  }
  const uint32_t s = spacing(uint8_t(rd8(board, rec + COUNT_BYTE) + 1));
  wr32(board, rec + SPACING, s);
  uint32_t x = rd32(board, kr::camera::X) - HALF_ROW + s;
  uint8_t left;
  do {
    spawn(board, ctx, x, CHILD_Y, 0, HOMING, child_param(board, rec, ROW_HEADING));
    x += rd32(board, rec + SPACING);
    left = uint8_t(rd8(board, rec + COUNT_BYTE) - 1);
    wr8(board, rec + COUNT_BYTE, left);
  } while (left != 0);
  wr16(board, rec + TYPE, 0);
  return kr::rts(ctx);
}
