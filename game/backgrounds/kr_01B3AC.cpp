// The height of the wave under a point: a word of a 16-step table, by D0
// against record 2's tile scroll.
#include "game/backgrounds/kr_layers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t WAVE_HEIGHTS = 0x01B3C4;
}

int Kr_01B3AC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  const uint32_t scroll = rd16(board, record(2) + layer_tile_scroll + 2);
  const uint32_t step = (((ctx->d[0] >> 1) + scroll) >> 3) - 6;
  kr::w(ctx->d[0]) = rd16(board, WAVE_HEIGHTS + 2 * (step & 15));
  return kr::rts(ctx);
}
