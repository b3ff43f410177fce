// Variant 4's aim: spinning at the last rate until the heading is within 4
// steps of the aim, then the dash starts with its sound, which is left to
// the interpreter whenever it would play.
#include "game/enemies1/kr_spinner_body.h"
#include "native/kr_routines.h"

int Kr_0417B4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::spinner;
  constexpr uint8_t ALIGNED_WITHIN = 4;
  const uint32_t rec = ctx->a[4];
  uint8_t d = uint8_t(rd8(board, rec + AIM) - heading_byte(board, rec));
  if (int8_t(d) < 0) d = uint8_t(-d);
  if (d > ALIGNED_WITHIN) {
    uint16_t index = rd16(board, sound::RING_INDEX);
    return spin<false>(board, ctx, index);
  }
  if (!sound::request_covered<>(board, SOUND_DASH)) return -1;
  wr16(board, rec + TURN_COUNT, 0xFFFF);
  wr32(board, rec + STATE_ROUTINE, DASH);
  return Kr_04181A(board, ctx);
}
