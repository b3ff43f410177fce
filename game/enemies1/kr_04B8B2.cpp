// One frame of the current travel command of the movement script.
#include "game/enemies1/kr_move_script.h"
#include "native/kr_routines.h"

int Kr_04B8B2(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::script::step_body<kr::script::turns::given_up>(board, ctx));
  return kr::rts(ctx);
}
