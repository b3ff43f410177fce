// The arm-carrying enemy's two type-98 parts at the shoulders; the second
// only when the first found a record.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_090902(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  static constexpr struct {
    int32_t dx;
    uint32_t param, ret;
  } sides[] = {{-7680, 0x1500000, 0x09092A}, {7680, 0x1300000, 0x09095A}};
  for (const auto &s : sides) {
    const place p = position(board, rec);
    spawn_at(ctx, p.x + uint32_t(s.dx), p.y + 10240, p.z - 256, 98, s.param);
    kr::pools::sKr_03A3B8(board, ctx, s.ret);
    if (!adopt(board, ctx)) break;
  }
  return kr::rts(ctx);
}
