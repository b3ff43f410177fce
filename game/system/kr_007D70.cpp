// Player 1 comes into the game: its record starts on the left.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

int Kr_007D70(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  players::start_record(board, ctx, players::PLAYER_1);
  return rts(ctx);
}
