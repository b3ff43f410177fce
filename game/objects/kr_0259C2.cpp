// Which player, if any, can pick up what lies at a point: D0 = 1 or 2 for
// the first targetable player whose touch_box holds it, else 0.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

int Kr_0259C2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const int32_t x = int32_t(ctx->d[0]), y = int32_t(ctx->d[1]);
  ctx->d[0] = 0;
  for (unsigned p = 0; p < 2; p++)
    if (hits::targetable(board, p) && hits::point_in_player_box(board, p, player::TOUCH_BOX, x, y)) {
      ctx->d[0] = p + 1;
      break;
    }
  return rts(ctx);
}
