// The blink: the task's colours drift toward the highlight set for 64 frames,
// then back toward its own colours for the next 64.
#include "game/system/kr_ranking.h"

namespace {

using namespace kr;

constexpr uint32_t HIGHLIGHT = 0x0A4E52;  // ROM colours
constexpr uint8_t BLINK_FRAMES = 64;
constexpr uint16_t KEPT = D(0) | D(1) | D(2) | A(0);

}  // namespace

int Kr_0A4C70(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace ranking;
  const uint32_t locals = ctx->a[1];
  movem_push<4>(board, ctx, 7, KEPT);
  w(ctx->d[0]) = rd16(board, locals + BLINK_OFFSET);
  w(ctx->d[1]) = rd16(board, locals + BLINK_COUNT);
  w(ctx->d[2]) = rd16(board, locals + BLINK_STEP);
  const bool highlight = rd8(board, locals + BLINK_FLAG) != 0;
  ctx->a[0] = highlight ? HIGHLIGHT : rd32(board, locals + OWN_COLOURS);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_002CCA));
  const uint8_t left = uint8_t(rd8(board, locals + BLINK_COUNTDOWN) - 1);
  wr8(board, locals + BLINK_COUNTDOWN, left);
  if (left == 0) {
    wr8(board, locals + BLINK_FLAG, highlight ? 0 : 1);
    wr8(board, locals + BLINK_COUNTDOWN, BLINK_FRAMES);
  }
  movem_pop<4>(board, ctx, 7, KEPT);
  return rts(ctx);
}
