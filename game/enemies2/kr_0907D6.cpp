// The arm-carrying enemy's two type-24 objects of the huge object pool, one
// each side; the second only when the first found a record.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "native/kr_routines.h"

int Kr_0907D6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + HUGE_PART_LINKS, 0xFFFFFFFFu);
  wr32(board, rec + HUGE_PART_LINKS + 4, 0xFFFFFFFFu);
  static constexpr struct {
    int32_t dx;
    uint32_t param, ret;
  } sides[] = {{-13120, 0x10100, 0x090808}, {13120, 0, 0x090832}};
  for (uint32_t k = 0; k < 2; k++) {
    const place p = position(board, rec);
    spawn_at(ctx, p.x + uint32_t(sides[k].dx), p.y - 7680, p.z, 24, sides[k].param);
    KR_TRY(kr::call(board, ctx, sides[k].ret, Kr_03A42E));
    if (!adopt(board, ctx)) break;
    wr32(board, rec + HUGE_PART_LINKS + 4 * k, ctx->a[1]);
  }
  return kr::rts(ctx);
}
