// Player 2 joins the game likewise, unless the operator allows one player only.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t ONE_PLAYER_ONLY = 0x4022AE;
}  // namespace

int Kr_007D7C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::players;
  return join(board, ctx, PLAYER_2, rd8(board, ONE_PLAYER_ONLY) == 0);
}
