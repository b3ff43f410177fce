// Floor program: the two band lists of the floor, from the far edge toward
// each side of the screen, and the floor's starting scroll.
#include "game/backgrounds/kr_floor.h"

namespace {

constexpr struct {
  uint32_t list, end, ret;
} HALVES[] = {{kr::floor::NEAR_LIST, 0xFF600000, 0x014296}, {kr::floor::FAR_LIST, 0x00A00000, 0x0142C0}};

}  // namespace

int Kr_01426A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  push32(board, ctx, ctx->a[4]);
  for (const auto &h : HALVES) {
    ctx->a[1] = h.list;
    ctx->d[0] = 0;
    ctx->d[1] = 0x07000000;
    ctx->d[2] = h.end;
    ctx->d[3] = 0;
    ctx->d[4] = 0;
    w(ctx->d[5]) = 0;
    ctx->d[6] = 3;
    ctx->d[7] = 0x80;
    KR_TRY(call(board, ctx, h.ret, raster::sKr_00DCC6));
  }
  ctx->a[4] = pop32(board, ctx);
  wr32(board, floor::SCROLL_X, 0x4000);
  wr32(board, floor::SCROLL_Y, 0);
  wr16(board, 0x4000E6, 0xB005);
  floor::next(board, ctx, 0x0142DC);
  return rts(ctx);
}
