// The charge start: every muzzle's count set, the charge's sound, the
// charge armed; with nobody to shoot at the charge is cancelled instead.
#include "game/enemies2/kr_charging_gun.h"

namespace {

using namespace kr;

// The play routine with the handlers this sound's entries use; a handler
// that plays nothing still stores the ring index back.
int play_charge(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::sound;
  const play_target t = resolve(m, rd16(m, c->a[7] + 4));
  if (t.plays && !covers<CHANNEL_START, CHANNEL_START_SECOND, VOICE_START, RAW_BYTES, NOTHING>(t.handler))
    return -1;
  movem_push<4>(m, c, 7, REQUEST_SAVED);
  if (t.plays) {
    start_at(c, rd16(m, RING_INDEX));
    c->a[0] = t.entry + 1;
    switch (t.handler) {
      case CHANNEL_START: channel_start(m, c, t.entry); break;
      case CHANNEL_START_SECOND: channel_start_second(m, c, t.entry); break;
      case VOICE_START: voice_start(m, c, t.entry); break;
      case RAW_BYTES: raw_bytes(m, c, t.entry); break;
      default: break;
    }
    wr16(m, RING_INDEX, uint16_t(c->d[1] << 1));
  }
  movem_pop<4>(m, c, 7, REQUEST_SAVED);
  return rts(c);
}

}  // namespace

int Kr_083012(q7mem_t *board, tvn_ctx_t *ctx) {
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
  KR_TRY(call(board, ctx, 0x083034, play_charge));
  ctx->a[7] += 2;
  wr8(board, rec + CHARGE_OFF, 0);
  return rts(ctx);
}
