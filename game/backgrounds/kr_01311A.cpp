// The next band of a layer's layout drawn at once, due or not.
#include "game/backgrounds/kr_band_stream.h"

int Kr_01311A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  constexpr band_cover ANY_TIME{false, clears::any, false, blocks::kind_0};
  return band_streamer<ANY_TIME>(board, ctx);
}
