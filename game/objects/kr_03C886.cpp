// An enemy bullet along an angle at a given speed.
#include "game/objects/kr_bullet_firing.h"

int Kr_03C886(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::firing::fire_along(board, ctx, kr::firing::ALONG_TAKE_RETURN);
}
