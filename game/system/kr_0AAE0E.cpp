// The star field's first state: the anchors placed about the rounded camera
// position, every sub-point unlit, the first of four colour blocks.
#include "game/system/kr_star_field.h"

namespace {

constexpr uint32_t FIRST_COLOURS = 0x0AADC6;
constexpr uint16_t FIRST_OFFSET = 0x6604;

}  // namespace

int Kr_0AAE0E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + PHASE, 0);
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_0AAF90));
  uint32_t *base[3] = {&ctx->d[3], &ctx->d[4], &ctx->d[5]};
  for (uint32_t k = 0; k < 3; k++) {
    kr::w(*base[k]) = rd16(board, axis(rec, ROUNDED, k));
    wr16(board, axis(rec, ROUNDED_COPY, k), uint16_t(*base[k]));
  }
  ctx->a[1] = ANCHOR_OFFSETS;
  for (uint32_t a = 0; a < ANCHOR_COUNT; a++)
    for (uint32_t k = 0; k < 3; k++, ctx->a[1] += 2)
      wr16(board, rec + ANCHORS + POINT_SIZE * a + 2 * k,
           uint16_t(*base[k] + rd16(board, ctx->a[1])));
  for (uint32_t i = 0; i < ANCHOR_COUNT * CLUSTER; i++) wr8(board, rec + LIT + i, 0);
  kr::w(ctx->d[7]) = 0xFFFF;  // the loop counter run out
  KR_TRY(queue_colours(board, ctx, FIRST_COLOURS, FIRST_OFFSET));
  wr32(board, rec + STATE_ROUTINE, STATE_2);
  return kr::rts(ctx);
}
