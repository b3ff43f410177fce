// Fires a player shot: D0 = x, D1 = y, D2 = strength, D3.w = player;
// A1 = the slot taken, 0 when none was free.
#include "game/objects/kr_player_shots.h"
#include "native/kr_routines.h"

int Kr_0273BC(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::shots::fire(board, ctx));
  return kr::rts(ctx);
}
