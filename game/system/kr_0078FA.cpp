// Player 1's prompt columns, for the case where player 1 may not continue;
// the other prompts are left to the interpreter.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t FIRST_COLUMN = 0x61C048, SECOND_COLUMN = 0x61C046;
constexpr uint32_t OUT_TEXT = 0x007922;  // follows its print call
constexpr uint32_t SECOND_TEXT = 0x007B4C, SECOND_RETURN = 0x007942;
}  // namespace

int Kr_0078FA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::players;
  if (!prompts_shown(board)) return rts(ctx);
  if (!out_for_good(board, PLAYER_1)) return -1;
  w(ctx->d[1]) = PROMPT_ATTR;
  KR_TRY(print_inline(board, ctx, OUT_TEXT, FIRST_COLUMN));
  KR_TRY(print_at(board, ctx, SECOND_RETURN, SECOND_TEXT, SECOND_COLUMN));
  return rts(ctx);
}
