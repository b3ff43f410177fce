// The charging gun's state: it opens, charges, fires and closes again. The
// frame the charge starts, the charging frames and the firing frame are the
// interpreter's.
#include "game/enemies2/kr_charging_gun.h"

int Kr_08064E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::charging_gun;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + SOUND_ONLY)) < 0) {
    KR_TRY(stop_charge_sound(board, ctx, 0x08065E));
    return rts(ctx);
  }

  if (rd8(board, rec + GUN_OPENED) == 0) {
    const uint8_t count = uint8_t(rd8(board, rec + GUN_OPEN_COUNT) + 1);
    wr8(board, rec + GUN_OPEN_COUNT, count);
    w(ctx->d[7]) = rd16(board, rec + GUN_OPENED);
    if (count == 15) return -1;  // fully open: the charge starts
    w(ctx->d[7]) = uint16_t((ctx->d[7] & 0xFFFF) >> 2 & 3);
    wr16(board, rec + GUN_FRAME, uint16_t(ctx->d[7]));
    return rts(ctx);
  }

  const int16_t count = int16_t(rd16(board, rec + CHARGE_COUNT) + 1);
  wr16(board, rec + CHARGE_COUNT, uint16_t(count));
  if (count < int16_t(SHOT_COUNT)) {
    if (rd8(board, rec + CHARGE_OFF) == 0) return -1;  // charging: glow and sound
    wr16(board, rec + CHARGE_COUNT, CLOSING_COUNT);
    KR_TRY(stop_charge_sound(board, ctx, 0x0806B8));
    return rts(ctx);
  }
  if (count == int16_t(SHOT_COUNT)) return -1;  // the shot enemies leave
  if (count >= int16_t(CLOSING_COUNT)) {
    const int8_t open = int8_t(rd8(board, rec + GUN_OPEN_COUNT));
    if (open > 0) {
      const uint8_t left = uint8_t(open - 1);
      wr8(board, rec + GUN_OPEN_COUNT, left);
      w(ctx->d[0]) = uint16_t(left >> 2 & 3);
      wr16(board, rec + GUN_FRAME, uint16_t(ctx->d[0]));
    }
  }
  return rts(ctx);
}
