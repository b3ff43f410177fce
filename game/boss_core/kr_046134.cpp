// The right gun armed: its burst starts when the body asks for it.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046134(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return armed<RIGHT>(board, ctx);
}
