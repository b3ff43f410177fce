// The death wait: nothing while the destruction animation runs; its end,
// a life taken and the next ship or the game's end, is the interpreter's.
#include "game/objects/kr_player_ship.h"
#include "native/kr_routines.h"

int Kr_027084(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  if (ship::extend_due(board, ctx, rec)) return -1;
  if (ship::field(board, rec, player::WRECK_SCRIPT) < 0) return -1;
  return rts(ctx);
}
