// The arm-carrying enemy's twin shots: one from each gun, along direction n
// of the ROM's list and its mirror, both moved by the same jitter.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t TWIN_DIRECTIONS = 0x090710;

}  // namespace

int Kr_090694(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  kr::movem_push<2>(board, ctx, 7, kr::D(0) | kr::D(1));
  const uint32_t n = kr::sx16(ctx->d[0]), jitter = kr::sx16(ctx->d[1]);
  const uint8_t listed = rd8(board, TWIN_DIRECTIONS + n);
  static constexpr struct {
    int16_t screen_dx;
    bool mirrored;
    uint32_t ret;
  } shots[] = {{-44, false, 0x0906CE}, {44, true, 0x09070A}};
  for (const auto &s : shots) {
    kr::w(ctx->d[0]) = uint16_t(rd16(board, rec + SCREEN_X) + s.screen_dx);
    kr::w(ctx->d[1]) = uint16_t(rd16(board, rec + SCREEN_Y) + 20);
    ctx->d[2] = rd32(board, rec + POS_Z) - 512;
    ctx->d[4] = 0x1070005;
    ctx->d[5] = n;
    ctx->d[6] = jitter;
    kr::b(ctx->d[6]) = uint8_t((jitter & 7) - 4);
    kr::b(ctx->d[5]) = uint8_t((s.mirrored ? 128 - listed : listed) + uint8_t(ctx->d[6]));
    KR_TRY(kr::call(board, ctx, s.ret, Kr_048BF0));
  }
  kr::movem_pop<2>(board, ctx, 7, kr::D(0) | kr::D(1));
  return kr::rts(ctx);
}
