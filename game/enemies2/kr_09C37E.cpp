// The debris cloud into the depth list as an object that draws itself.
#include "game/enemies2/kr_debris_cloud.h"

int Kr_09C37E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[0] = uint32_t(int32_t(ctx->d[0]) >> 8);
  w(ctx->d[0]) = uint16_t(ctx->d[0] + 256);
  ctx->a[0] = debris_cloud::CLOUD_DRAW;
  return Kr_02941E(board, ctx);
}
