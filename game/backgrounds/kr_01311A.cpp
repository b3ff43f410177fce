// The next band of a layer's layout drawn at once, due or not. It carries
// every command and every writer the writer table may name, so that it
// draws whatever band the 68k code hands it.
#include "game/backgrounds/kr_band_stream.h"

int Kr_01311A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  constexpr band_cover ANY_TIME{false, clears::any, true, blocks::any_writer};
  return band_streamer<ANY_TIME>(board, ctx);
}
