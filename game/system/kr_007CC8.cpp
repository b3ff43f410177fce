// Player 1 joins the game when its start button is held and a credit is there.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

int Kr_007CC8(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::players::join(board, ctx, kr::players::PLAYER_1, true);
}
