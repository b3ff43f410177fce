// A frame of playfield 2's along-scroll layer: 64 times the camera's step.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_019A9E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  constexpr along_program P{x_scroll_shadow(2), y_scroll_shadow(2), 64, 1, 0x019BA4, 0x019AFC, 0x019AFA,
                            0x019AA4, 0x019AD6, 0x019AF2};
  return along_scroll<P, false>(board, ctx);
}
