// A flat effect from its own script and sprite set; an empty script is
// left to the interpreter.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B208(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::effects;
  return flat_start<0x3BA87, 0xC4E94, empty_script::gives_up>(board, ctx);
}
