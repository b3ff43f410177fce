// Over scene frames 433 to 482 a block of 31 colours fades toward one set of
// colours, from frame 463 on toward another, by 12 a frame.
#include "game/system/kr_scene.h"

namespace {

constexpr uint16_t FIRST = 433, SWITCH = 462, LAST = 482;
constexpr uint16_t STEP = 12;

}  // namespace

int Kr_0A97C4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::scene;
  const uint16_t f = rd16(board, FRAME);
  if (f >= FIRST && f <= LAST) {
    kr::w(ctx->d[2]) = STEP;
    KR_TRY(queue(board, ctx, {0x4884, f <= SWITCH ? 0x0A99FEu : 0x0A9A3Cu}, Kr_002CCA));
  }
  return kr::rts(ctx);
}
