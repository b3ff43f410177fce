// The lock marker on a laser's target, in front of the player plane.
#include "game/objects/kr_laser_drawing.h"

int Kr_031652(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::laser;
  return target_sprite<sprite_kind::marker, coverage::flat_only>(board, ctx);
}
