// The nearer player by world position, with its direction and distance.
#include "game/enemies1/kr_targeting.h"
#include "native/kr_routines.h"

int Kr_04B590(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::targeting::nearer_player<kr::targeting::frame::world>(board, ctx);
}
