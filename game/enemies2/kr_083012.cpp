// The charge start: every muzzle's count set, the charge's sound, the
// charge armed; with nobody to shoot at the charge is cancelled instead.
#include "game/enemies2/kr_charging_gun.h"

int Kr_083012(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::charging_gun;
  const uint32_t rec = ctx->a[4];
  if (!charge_allowed(board)) {
    wr8(board, rec + CHARGE_OFF, 255);
    return rts(ctx);
  }
  // A DBRA loop: D7.w + 1 entries, each written by a subroutine.
  do {
    wr32(board, ctx->a[7] - 4, 0x083022);
    wr16(board, ctx->a[3], uint16_t(ctx->d[0]));
    wr16(board, ctx->a[3] + 2, 0xFFFF);
    ctx->a[3] += 4;
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
  } while (uint16_t(ctx->d[7]) != 0xFFFF);

  push16(board, ctx, CHARGE_SOUND);
  using namespace kr::sound;
  KR_TRY(call(board, ctx, 0x083034, play<CHANNEL_START, CHANNEL_START_SECOND, VOICE_START, RAW_BYTES, NOTHING>));
  ctx->a[7] += 2;
  wr8(board, rec + CHARGE_OFF, 0);
  return rts(ctx);
}
