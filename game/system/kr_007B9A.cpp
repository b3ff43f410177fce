// Player 2's prompt columns: out of the game for good, a credit to start
// with, or the coins still needed for one.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::players;

constexpr uint32_t FIRST_COLUMN = 0x61C848, SECOND_COLUMN = 0x61C846;
constexpr uint32_t SECOND_TEXT = 0x007B4C;  // below every first text but the credit's

constexpr uint32_t OUT_TEXT = 0x007BC2, OUT_SECOND_RETURN = 0x007BE2;
// With a credit: texts that follow their print calls.
constexpr uint32_t CREDIT_TEXT = 0x007C68, AGAIN_TEXT = 0x007B26, FIRST_TIME_TEXT = 0x007B3C;

struct coins_needed {
  uint32_t text, first_return, second_return;
};
constexpr coins_needed ONE_COIN = {0x007B8D, 0x007C1A, 0x007C2C};
constexpr coins_needed COINS = {0x007B80, 0x007C44, 0x007C56};

int prompt(q7mem_t *m, tvn_ctx_t *c) {
  if (out_for_good(m, PLAYER_2)) {
    KR_TRY(print_inline(m, c, OUT_TEXT, FIRST_COLUMN));
    return print_at(m, c, OUT_SECOND_RETURN, SECOND_TEXT, SECOND_COLUMN);
  }
  if (rd16(m, REGION_WORD) == REGION_2) return -1;
  if (rd16(m, CREDITS) != 0) {
    KR_TRY(print_inline(m, c, CREDIT_TEXT, FIRST_COLUMN));
    w(c->d[0]) = rd16(m, PLAYER_2.in_game);
    return print_inline(m, c, started_before(m, PLAYER_2) ? AGAIN_TEXT : FIRST_TIME_TEXT, SECOND_COLUMN);
  }
  const uint16_t n = uint16_t(rd16(m, coins::SLOT1.coinage) - rd16(m, coins::SLOT1.count));
  w(c->d[0]) = n;
  const coins_needed &t = n == 1 ? ONE_COIN : COINS;
  KR_TRY(print_at(m, c, t.first_return, t.text, FIRST_COLUMN));
  return print_at(m, c, t.second_return, SECOND_TEXT, SECOND_COLUMN);
}

}  // namespace

int Kr_007B9A(q7mem_t *board, tvn_ctx_t *ctx) {
  if (!prompts_shown(board)) return rts(ctx);
  w(ctx->d[1]) = PROMPT_ATTR;
  KR_TRY(prompt(board, ctx));
  return rts(ctx);
}
