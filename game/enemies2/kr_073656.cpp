// The parts' positions from the body, the sway from its motion words.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

// Turns the two motion words into sway, stores it, and adds each part's signed offsets to the
// body's position. Parts 0 to 6 take no sway, part 8 half and parts 9 and 10 all of it; only the
// first five get a Z. Part 10 must stay last, since its position is left in D2 and D3.
int Kr_073656(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace object;
  const uint32_t rec = ctx->a[4];
  const uint32_t sx = sway(int16_t(rd16(board, rec + SWAY_INPUT_X)), false);
  const uint32_t sy = sway(int16_t(rd16(board, rec + SWAY_INPUT_Y)), true);
  wr32(board, rec + SWAY_X, sx);
  wr32(board, rec + SWAY_Y, sy);
  const uint32_t x = rd32(board, rec + POS_X), y = rd32(board, rec + POS_Y), z = rd32(board, rec + POS_Z);
  const uint32_t hx = uint32_t(int32_t(sx) >> 1), hy = uint32_t(int32_t(sy) >> 1);

  for (unsigned n = 0; n < 5; n++) {
    const uint32_t at = rec + part_at(n);
    wr32(board, at, x + sx16(rd16(board, at + BIG_OFFSET_X)));
    wr32(board, at + 4, y + sx16(rd16(board, at + BIG_OFFSET_Y)));
    wr32(board, at + 8, z);
  }
  uint32_t px = 0, py = 0;
  for (unsigned n = 5; n <= 10; n++) {
    // Part 7 is passed over here, just as Kr_073542 sets no offsets for it.
    if (n == 7) continue;
    const uint32_t at = rec + part_at(n);
    px = x + sx16(rd16(board, at + SMALL_OFFSET_X));
    py = y + sx16(rd16(board, at + SMALL_OFFSET_Y));
    if (n == 8) px += hx, py += hy;
    if (n >= 9) px += sx, py += sy;
    wr32(board, at, px);
    wr32(board, at + 4, py);
  }
  ctx->d[0] = x;
  ctx->d[1] = y;
  ctx->d[2] = px;
  ctx->d[3] = py;
  ctx->d[4] = hx;
  ctx->d[5] = hy;
  return rts(ctx);
}
