// Ground turret waiting to scroll near enough to the screen's top; the
// switch to aiming is left to the interpreter.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

int Kr_04B19E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_gunner;
  const uint16_t reach = uint16_t(difficulty(board) + 112);
  if (reach < rd16(board, ctx->a[4] + kr::object::SCREEN_Y)) return turret::frame(board, ctx);
  return -1;
}
