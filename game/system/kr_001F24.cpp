// Score: adds the packed BCD points in D0 to the score of each player whose
// credit bit is set in D1 (bit 14 player 1, bit 15 player 2), only while a
// game is in play and only for a player in the game.
#include "game/system/kr_game_globals.h"
#include "game/system/kr_system_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint8_t GAME_IN_PLAY = 0x80;
constexpr uint32_t MAX_SCORE = 0x99999999;

struct credit {
  unsigned bit;
  uint32_t in_game;    // high byte of player_in_game
  uint32_t score_end;  // just past player_score
};
constexpr credit CREDITS[] = {{14, 0x4022E6, 0x4022EE}, {15, 0x4022E8, 0x4022F2}};

// Adds the 4-byte BCD number ending just before b into the one ending just
// before a, least significant byte first, as an ABCD -(A1),-(A0) chain;
// a carry out of the top saturates the score.
void bcd_add_score(q7mem_t *m, tvn_ctx_t *c, uint32_t a, uint32_t b) {
  c->d[0] = sub<32>(c, c->d[0], c->d[0]);  // SUB.L D0,D0: clears X for the chain
  for (c->a[0] = a, c->a[1] = b; c->a[0] != a - 4;) {
    uint8_t dst = rd8(m, --c->a[0]);
    wr8(m, c->a[0], abcd(c, dst, rd8(m, --c->a[1])));
  }
  if (c->sr & CC_C) wr32(m, c->a[0], MAX_SCORE);
}

}  // namespace

int Kr_001F24(q7mem_t *board, tvn_ctx_t *ctx) {
  push32(board, ctx, ctx->d[0]);
  if (rd8(board, GAME_FLAGS) & GAME_IN_PLAY) {
    uint32_t points_end = ctx->a[7] + 4;
    for (const credit &p : CREDITS)
      if ((ctx->d[1] >> p.bit & 1) && rd8(board, p.in_game) != 0)
        bcd_add_score(board, ctx, p.score_end, points_end);
  }
  ctx->d[0] = pop32(board, ctx);
  cc_logic<32>(ctx, ctx->d[0]);
  return rts(ctx);
}
