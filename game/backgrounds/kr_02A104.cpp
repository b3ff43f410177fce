// A point projected onto layer 1 by the layer's scale, with the zoom byte
// for that scale; nothing is drawn.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t LAYER_1_ORIGIN_Y = 0x403B00, LAYER_1_SCALE = 0x403B04;
constexpr uint32_t DEPTH_ZOOM_TABLE = 0x2EE74;

}  // namespace

int Kr_02A104(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint16_t s = rd16(board, LAYER_1_SCALE);
  w(ctx->d[2]) = s;
  ctx->d[1] -= rd32(board, LAYER_1_ORIGIN_Y);
  // A zero scale means the layer is not scaled.
  if (s != 0) {
    divs_w(ctx, ctx->d[0], s);
    divs_w(ctx, ctx->d[1], s);
  }
  b(ctx->d[4]) = rd8(board, DEPTH_ZOOM_TABLE + sx16(s));
  return rts(ctx);
}
