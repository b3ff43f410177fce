// The palette cycle task: two palette areas alternate between two sets of
// colours every frame, for D7.w cycles. It goes on natively only as a task
// resumed in its own wait; after another task's it leaves the pass to the
// interpreter.
#include <initializer_list>

#include "game/system/kr_tasks.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t AREA_1 = 0x5108, AREA_2 = 0x5208;
constexpr uint32_t COLOURS = 13;  // 14 colours

struct frame {
  uint32_t colours_1, ret_1, colours_2, ret_2, resume;
};
constexpr frame FRAME_A = {0x3D48A, 0x3D764, 0x3D4C2, 0x3D772, 0x3D77C};
constexpr frame FRAME_B = {0x3D4A6, 0x3D78E, 0x3D4DE, 0x3D79C, 0x3D7A6};

// Both areas' colours queued, then a frame's wait; `here` is false when the
// pass went on with another task.
int show(q7mem_t *m, tvn_ctx_t *c, const frame &f, bool &here) {
  c->d[1] = COLOURS;
  w(c->d[0]) = AREA_1;
  c->a[0] = f.colours_1;
  KR_TRY(call(m, c, f.ret_1, Kr_002C50));
  w(c->d[0]) = AREA_2;
  c->a[0] = f.colours_2;
  KR_TRY(call(m, c, f.ret_2, Kr_002C50));
  return task::wait(m, c, 1, f.resume, here);
}

}  // namespace

int Kr_03D752(q7mem_t *board, tvn_ctx_t *ctx) {
  w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
  do {
    bool here;
    for (const frame *f : {&FRAME_A, &FRAME_B}) {
      KR_TRY(show(board, ctx, *f, here));
      if (!here) return 0;
    }
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
  } while (int16_t(ctx->d[7]) >= 0);
  ctx->pc = pop32(board, ctx);  // back in the resumed task's caller
  return 0;
}
