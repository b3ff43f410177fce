// Scripted ground enemy moving with a firing gun: drives the current
// command; a new command is decoded by the interpreter.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

int Kr_04ADC6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_gunner::scripted;
  return moving<kr::script::commands::none>(board, ctx, MOVING, false);
}
