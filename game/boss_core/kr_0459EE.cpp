// The left gun launched off the body on its flight script.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_0459EE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return launch<LEFT>(board, ctx);
}
