// Empties the score pop-up table and loads the figures' six colours.
#include "game/backgrounds/kr_score_popups.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t COLOURS = 0x2897C;  // ROM: one colour word per figure colour
constexpr uint16_t FIRST_PALETTE = 0x4D40, PALETTE_STEP = 128;
constexpr uint32_t RETURN = 0x28970;

}  // namespace

int Kr_02894C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::popups;
  for (uint32_t k = 0; k < SLOTS; k++) wr16(board, SCORE_POPUPS + SLOT_SIZE * k + TIMER, 0xFFFF);
  for (uint16_t i = 0; i < 6; i++) {
    ctx->d[1] = 0;  // one colour
    kr::w(ctx->d[0]) = uint16_t(FIRST_PALETTE + PALETTE_STEP * i);
    ctx->a[0] = COLOURS + 2u * i;
    KR_TRY(kr::call(board, ctx, RETURN, Kr_002C50));
  }
  return kr::rts(ctx);
}
