// A laser's head on its target, in front of the player plane.
#include "game/objects/kr_laser_drawing.h"

int Kr_0316C0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::laser;
  return target_sprite<sprite_kind::head, coverage::flat_only>(board, ctx);
}
