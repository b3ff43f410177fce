// Tests a trail chain against the players' bullet-hit boxes: from the head
// the points are walked back along their steps, at most sixteen, up to the
// first that ends the chain.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_092892(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t AT_X = 40, AT_Y = 44, POINTS = 128, POINT_SIZE = 8, END_BYTE = 6, TESTED = 16;
  constexpr uint32_t TEST_RETURN = 0x0928CC;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + AT_X, rd32(board, rec + POS_X));
  wr32(board, rec + AT_Y, rd32(board, rec + POS_Y));
  for (uint32_t k = 0; k < TESTED; k++) {
    const uint32_t point = rec + POINTS + POINT_SIZE * k;
    if (rd8(board, point + END_BYTE) != 0) break;
    wr32(board, rec + AT_X, rd32(board, rec + AT_X) + sx16(rd16(board, point)));
    wr32(board, rec + AT_Y, rd32(board, rec + AT_Y) + sx16(rd16(board, point + 2)));
    ctx->d[0] = rd32(board, rec + AT_X);
    ctx->d[1] = rd32(board, rec + AT_Y);
    KR_TRY(call(board, ctx, TEST_RETURN, Kr_0258D8));
  }
  return rts(ctx);
}
