// The exhaust trail's puffs as sprite entries.
#include "game/enemies2/kr_exhaust_trail.h"
#include "native/kr_routines.h"

int Kr_05C0D2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::diver::trail;
  return draw(board, ctx);
}
