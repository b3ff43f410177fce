// The beam against the players: its position, then a point per whole step
// along it and the part step up to the tip, each in whole pixels.
#include "game/enemies1/kr_beam.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

int test_point(q7mem_t *m, tvn_ctx_t *c, uint32_t x, uint32_t y) {
  c->d[0] = x;
  c->d[1] = y;
  return call(m, c, RETURN_UNREAD, Kr_0258D8);
}

}  // namespace

int Kr_0427D6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::beam;
  const uint32_t rec = ctx->a[4];
  const uint32_t x = rd32(board, rec + POS_X), y = rd32(board, rec + POS_Y);
  KR_TRY(test_point(board, ctx, x, y));
  const int16_t n = int16_t(rd16(board, rec + STEPS));
  if (n < 0) return rts(ctx);
  wr32(board, rec + CURSOR_X, 0);
  wr32(board, rec + CURSOR_Y, 0);
  for (int32_t k = 0; k <= n; k++) {
    const uint32_t cx = rd32(board, rec + CURSOR_X) + rd32(board, rec + STEP_X);
    const uint32_t cy = rd32(board, rec + CURSOR_Y) + rd32(board, rec + STEP_Y);
    wr32(board, rec + CURSOR_X, cx);
    wr32(board, rec + CURSOR_Y, cy);
    KR_TRY(test_point(board, ctx, x + whole(cx), y + whole(cy)));
  }
  if (rd16(board, rec + HAS_REST) != 0) {
    const uint32_t rx = rd32(board, rec + REST_X) + rd32(board, rec + CURSOR_X);
    const uint32_t ry = rd32(board, rec + REST_Y) + rd32(board, rec + CURSOR_Y);
    KR_TRY(test_point(board, ctx, x + whole(rx), y + whole(ry)));
  }
  return rts(ctx);
}
