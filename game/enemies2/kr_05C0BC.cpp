// The exhaust trail, let go, lives on while a puff does.
#include "game/enemies2/kr_exhaust_trail.h"
#include "native/kr_routines.h"

int Kr_05C0BC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::diver::trail;
  return search_and_draw(board, ctx);
}
