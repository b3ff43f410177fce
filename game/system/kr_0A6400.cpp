// The presentation screen's four trailing items: drawn into the flat list
// of the digit's item sprite, item 0 always and the others once they are
// young enough, then aged and moved toward the goal point.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::presentation;

constexpr uint32_t DEFINITIONS = 0x0A7514;  // ROM: longs by digit - 1
constexpr uint16_t COLOURS[] = {0x124, 0x128, 0x12A, 0x12C};
constexpr uint16_t AGE_STEP = 10;

// Each item a step older and nearer the goal, or at the goal once aged out.
void quad_age(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t dx = rd32(m, local(c, STEP_X)), dy = rd32(m, local(c, STEP_Y));
  for (const item &k : ITEMS) {
    const uint32_t age = local(c, k.age), x = local(c, k.x), y = local(c, k.y);
    if (const uint16_t a = rd16(m, age); a != 0) {
      wr16(m, age, uint16_t(a - AGE_STEP));
      wr32(m, x, rd32(m, x) - dx);
      wr32(m, y, rd32(m, y) - dy);
    } else {
      wr32(m, x, ITEM_GOAL_X);
      wr32(m, y, ITEM_GOAL_Y);
    }
  }
}

}  // namespace

int Kr_0A6400(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[0] = by_digit(board, ctx, DEFINITIONS);
  for (int k = 0; k < 4; k++) {
    const uint16_t age = rd16(board, local(ctx, ITEMS[k].age));
    if (k > 0 && (age == 0 || age > ITEM_VISIBLE_AGE)) continue;
    ctx->d[0] = rd32(board, local(ctx, ITEMS[k].x));
    ctx->d[1] = rd32(board, local(ctx, ITEMS[k].y));
    w(ctx->d[3]) = COLOURS[k];
    w(ctx->d[4]) = age;
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02D644));
  }
  quad_age(board, ctx);
  return rts(ctx);
}
