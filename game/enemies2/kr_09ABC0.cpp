// A short-lived ground piece: drawn with its own request routine until its
// byte timer runs out, then turned into remains with a last drawing.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09ABC0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::zoomed_ground;
  const uint32_t rec = ctx->a[4];
  const tvn_native_fn request = request_of(rd32(board, rec + GROUND_REQUEST));
  if (!request) return -1;
  const uint8_t t = uint8_t(rd8(board, rec + GROUND_TIMER) - 1);
  wr8(board, rec + GROUND_TIMER, t);
  if (int8_t(t) < 0) {
    wr16(board, rec + GROUND_TIMER, 30);
    wr32(board, rec + STATE_ROUTINE, REMAINS);
    load_request(board, ctx, rec);
    return request(board, ctx);
  }
  // Unlike the lockable objects, the piece keeps no screen position.
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  follow_ground(board, rec);
  load_request(board, ctx, rec);
  KR_TRY(call(board, ctx, 0x09ABE8, request));
  return rts(ctx);
}
