// The spinner's aim: the player it targets, then the direction and
// distance to it. Of two players in play, the only targetable one or the
// nearer (player 2 on a tie); else player 2 unless it cannot be locked.
// Keeps D0-D3 and A1.
#include "game/enemies1/kr_spinner.h"
#include "game/objects/kr_nearer_player.h"
#include "game/objects/kr_player_record.h"
#include "native/kr_routines.h"

int Kr_041B78(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::spinner;
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | A(1);
  movem_push<4>(board, ctx, 7, SAVED);
  const uint32_t rec = ctx->a[4];
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  if ((rd8(board, PLAYERS_IN_PLAY) & 3) == 3) {
    const uint8_t targetable = rd8(board, PLAYERS_TARGETABLE);
    if (!(targetable & 2)) {
      ctx->a[1] = target::PLAYER_1;
    } else if (!(targetable & 1)) {
      ctx->a[1] = target::PLAYER_2;
    } else {
      KR_TRY(target::nearer_in_world(board, ctx, RETURN_UNREAD, RETURN_UNREAD));
      ctx->d[0] = rd32(board, rec + POS_X);
      ctx->d[1] = rd32(board, rec + POS_Y);
    }
  } else {
    ctx->a[1] = rd8(board, target::PLAYER_2 + player::NO_LOCK) ? target::PLAYER_1 : target::PLAYER_2;
  }
  const uint32_t t = ctx->a[1];
  wr32(board, rec + TARGET, t);
  ctx->d[2] = rd32(board, t + POS_X);
  ctx->d[3] = rd32(board, t + POS_Y);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_00A6C2));
  wr8(board, rec + AIM, uint8_t(ctx->d[0]));
  wr16(board, rec + AIM_DISTANCE, uint16_t(ctx->d[1]));
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}

