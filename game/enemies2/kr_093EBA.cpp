// Swaps a large object's target player, while anyone is targetable.
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Switches the long at +140 of the object in A4 to the other player record; any value but player
// 0's becomes player 0's. D0 is 0 after a swap, 1 if neither targetable bit is set.
int Kr_093EBA(q7mem_t *board, tvn_ctx_t *ctx) {
  constexpr uint32_t PULL_TARGET = 140;
  using kr::player::RECORD;
  const uint32_t at = ctx->a[4] + PULL_TARGET;
  if (rd8(board, kr::PLAYERS_TARGETABLE) & 3) {
    wr32(board, at, rd32(board, at) == RECORD[0] ? RECORD[1] : RECORD[0]);
    ctx->d[0] = 0;
  } else {
    ctx->d[0] = 1;
  }
  return kr::rts(ctx);
}
