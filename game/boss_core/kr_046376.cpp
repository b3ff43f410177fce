// One frame of the right gun's flight back, docking at its end.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046376(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return return_step<RIGHT>(board, ctx);
}
