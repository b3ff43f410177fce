// The wave layer on playfield 2, with its stage task and raster bytes; its
// first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

namespace {
constexpr uint32_t RASTER_BYTES[] = {0x402334, 0x402336};
constexpr uint8_t RASTER_START = 75;
}  // namespace

int Kr_018ECE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  const uint32_t r = ctx->a[4];
  set_parallax(board, ctx, 0x0102);
  KR_TRY(task::start_from_top(board, ctx, STAGE_TASK, 0x01902A, 0x018EDE));
  for (uint32_t at : RASTER_BYTES) wr8(board, at, RASTER_START);
  wr8(board, r + layer_work, 0);
  wr8(board, r + layer_work + 1, 0);
  KR_TRY(call(board, ctx, 0x018EFA, Kr_013048));
  KR_TRY(set_up(board, ctx, 0x10000, 0x8000, 0x019094, 0x018F12));
  set_active(board, ctx);
  set_routine(board, ctx, 0x018F1C);
  return Kr_018F1C(board, ctx);
}
