// A frame of playfield 0's along-scroll layer: 1024/10 of the camera's step.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_01995C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  constexpr along_program P{x_scroll_shadow(0), y_scroll_shadow(0), 1024, 10, 0x019A74, 0x0199BA, 0x0199B8,
                            0x019962, 0x019994, 0x0199B0};
  return along_scroll<P, false>(board, ctx);
}
