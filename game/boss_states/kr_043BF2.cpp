// The descent's second hold: 16 frames with the body's two animated
// sprites; then the body brakes and starts its climb in the same frame.
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t CLIMB = 0x043C14;
constexpr uint32_t SPRITES_RETURN = 0x043BFC;

using hold_modes = carries<MODE_GLIDE, MODE_APPROACH_8, MODE_BRAKE, MODE_APPROACH_32, MODE_CONSTANT>;

}  // namespace

int Kr_043BF2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t t = uint16_t(rd16(board, rec + STATE_TIMER) - 1);
  wr16(board, rec + STATE_TIMER, t);
  if (int16_t(t) >= 0) {
    KR_TRY(kr::call(board, ctx, SPRITES_RETURN, Kr_04589A));
    return tail_to_body<hold_modes>(board, ctx);
  }
  wr32(board, rec + kr::object::STATE_ROUTINE, CLIMB);
  wr32(board, rec + MOVEMENT_MODE, MODE_BRAKE);
  wr32(board, rec + VEL_Z, 0);
  return Kr_043C14(board, ctx);
}
