// The diving enemy's pull-out and, by the address it is entered at, the
// brake, the frames on the plane and the turn-out.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B57C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::diver;
  constexpr body_kind full = body_kind::full;
  switch (ctx->pc) {
    case PLANE: return plane<full>(board, ctx);
    case TURN_OUT: return turn_out<full>(board, ctx);
    case BRAKE: return brake<full>(board, ctx);
    default: return pull_out<full>(board, ctx);
  }
}
