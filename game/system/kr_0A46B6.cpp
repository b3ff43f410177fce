// The letters flicker: two sets of three colour blocks, one on odd frames of
// the task's counter and one on even frames.
#include "game/system/kr_ranking.h"

namespace {

using namespace kr;
using ranking::block;

constexpr block ODD[] = {{0x444, 0x0A4D80}, {0x484, 0x0A4D9E}, {0x4C4, 0x0A4D62}};
constexpr block EVEN[] = {{0x444, 0x0A4D08}, {0x484, 0x0A4D26}, {0x4C4, 0x0A4DBC}};
constexpr uint16_t KEPT = D(0) | D(1) | A(0);

}  // namespace

int Kr_0A46B6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace ranking;
  const uint32_t locals = ctx->a[1];
  wr16(board, locals + FLICKER_FRAMES, uint16_t(rd16(board, locals + FLICKER_FRAMES) + 1));
  movem_push<4>(board, ctx, 7, KEPT);
  for (const block &k : rd8(board, locals + FLICKER_LOW) & 1 ? ODD : EVEN) KR_TRY(queue_block(board, ctx, k));
  movem_pop<4>(board, ctx, 7, KEPT);
  return rts(ctx);
}
