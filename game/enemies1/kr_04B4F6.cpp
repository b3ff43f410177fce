// The nearer player by screen position, with its direction and distance.
#include "game/enemies1/kr_targeting.h"
#include "native/kr_routines.h"

int Kr_04B4F6(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::targeting::nearer_player<kr::targeting::frame::screen>(board, ctx);
}
