// The exhaust trail stays with its parent, drawn every other frame.
#include "game/enemies2/kr_exhaust_trail.h"
#include "native/kr_routines.h"

int Kr_05C078(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::diver::trail;
  return attached(board, ctx);
}
