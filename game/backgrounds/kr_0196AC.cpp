// A frame of playfield 3's along-scroll layer: 512/3 of the camera's step,
// and a fork in its layout by the spawn hold.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_0196AC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  constexpr along_program P{x_scroll_shadow(3), y_scroll_shadow(3), 512, 3, 0x0198A8, 0x019730, 0x01972E,
                            0x0196B2, 0x0196E4, 0x019726};
  return along_scroll<P, true>(board, ctx);
}
