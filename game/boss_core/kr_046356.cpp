// The right gun called back to the body.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046356(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return start_return<RIGHT>(board, ctx);
}
