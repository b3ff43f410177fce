// Swaps a large object's target player, while anyone is targetable.
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_093EBA(q7mem_t *board, tvn_ctx_t *ctx) {
  constexpr uint32_t PULL_TARGET = 140, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
  const uint32_t at = ctx->a[4] + PULL_TARGET;
  if (rd8(board, kr::PLAYERS_TARGETABLE) & 3) {
    wr32(board, at, rd32(board, at) == PLAYER_1 ? PLAYER_2 : PLAYER_1);
    ctx->d[0] = 0;
  } else {
    ctx->d[0] = 1;
  }
  return kr::rts(ctx);
}
