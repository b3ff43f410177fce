// The star field every frame: the phase stepped, the anchors kept within
// 1024 units of the rounded camera position (wrapping by 2048), and the
// record into the depth-sorted list with its composer.
#include "game/system/kr_star_field.h"

namespace {

constexpr int16_t REACH = 1024;
constexpr uint16_t WRAP = 2048;
constexpr uint16_t DEPTH_KEY = 0x900;

}  // namespace

int Kr_0AAF02(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + PHASE, uint8_t((rd8(board, rec + PHASE) + 1) & 7));
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_0AAF90));
  for (uint32_t a = 0; a < ANCHOR_COUNT; a++) {
    for (uint32_t k = 0; k < 3; k++) {
      const uint32_t at = rec + ANCHORS + POINT_SIZE * a + 2 * k;
      uint16_t v = rd16(board, at);
      const int16_t d = int16_t(v - rd16(board, axis(rec, ROUNDED, k)));
      if (d < -REACH) v = uint16_t(v + WRAP);
      if (d > REACH) v = uint16_t(v - WRAP);
      wr16(board, at, v);
    }
  }
  kr::w(ctx->d[7]) = 0xFFFF;  // the loop counter run out
  kr::w(ctx->d[0]) = DEPTH_KEY;
  ctx->a[0] = COMPOSER;
  ctx->a[1] = rec + LIT;
  return Kr_02941E(board, ctx);  // a tail jump: its return is ours
}
