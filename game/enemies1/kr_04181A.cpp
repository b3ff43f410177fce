// Variant 4's dash: a slow turn toward the aim at full thrust, leaving
// puffs.
#include "game/enemies1/kr_spinner_body.h"
#include "native/kr_routines.h"

int Kr_04181A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::spinner;
  constexpr uint16_t DASH_TURN = 128;
  const uint32_t rec = ctx->a[4];
  KR_TRY(turn_toward(board, ctx, rd8(board, rec + AIM), DASH_TURN));
  steer(board, rec, [&](int16_t t, int32_t v) { return thrust(board, rec, t, v); });
  move(board, rec);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_041878));
  uint16_t index = rd16(board, sound::RING_INDEX);
  return body(board, ctx, index);
}
