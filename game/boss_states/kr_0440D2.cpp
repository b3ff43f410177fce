// The second beam of cycle 3: the first beam let fade through a pause of
// 32 - difficulty_level frames, then a new beam started and held.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states::phase3;

constexpr uint16_t PAUSE_FRAMES = 32;

// The pause meets only the side parts and the full beam about to fade.
int pause_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x047A70: return kr::sides::sKr_047A70(m, c);
    case 0x047C96: return kr::sides::sKr_047C96(m, c);
    case 0x04508C: return kr::boss::states::late::beam_fading(m, c);
    default: return -1;
  }
}

}  // namespace

int Kr_0440D2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + STATE_ROUTINE, SECOND_PAUSE);
  kr::w(ctx->d[0]) = uint16_t(PAUSE_FRAMES - difficulty(board));
  wr16(board, rec + STATE_TIMER, uint16_t(ctx->d[0]));
  wr8(board, rec + BEAM_FLAG, 0);
  // A pause already over starts the second beam in this frame, and its
  // charge is not carried by this frame's tick: the frame is the
  // interpreter's, left before the beam's sound request.
  if (count(board, ctx) < 0) return -1;
  return tick<brake_only, pause_part>(board, ctx);
}
