// A layer on playfield 1 whose along scroll eases off at high camera speed,
// with its stage task and palette; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

namespace {
constexpr uint32_t PALETTE_SOURCE = 0x018046;
constexpr uint16_t PALETTE_OFFSET = 0x2804, COLOURS_LESS_ONE = 30;
}  // namespace

int Kr_018DB0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0106);
  KR_TRY(task::start_from_top(board, ctx, STAGE_TASK, 0x018E90, 0x018DC0));
  ctx->d[1] = COLOURS_LESS_ONE;
  w(ctx->d[0]) = PALETTE_OFFSET;
  ctx->a[0] = PALETTE_SOURCE;
  KR_TRY(call(board, ctx, 0x018DD0, Kr_002C50));
  KR_TRY(call(board, ctx, 0x018DD6, Kr_013024));
  KR_TRY(set_up(board, ctx, 0x50000, 0xD556, 0x018E2A, 0x018DEE));
  set_routine(board, ctx, 0x018DF4);
  return frame_018DF4<true>(board, ctx);
}
