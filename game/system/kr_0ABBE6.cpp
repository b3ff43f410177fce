// The title logo's zoom: each frame the logo colours fade a step toward the
// base colours and both depth bytes rise by 4 while the layers' vertical
// scroll follows; the text area is cleared on the way, and after 63 frames
// the zoom is complete. A task routine: it waits a frame at a time and goes
// on natively only as a task resumed in its own wait.
#include "game/system/kr_tasks.h"
#include "game/system/kr_title.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::title;

constexpr uint32_t RESUME = 0x0ABBF2;  // after the wait's call
constexpr uint32_t CALL_RETURN = 0x0ABBE6;  // a stack slot that nothing reads back
constexpr uint16_t FRAMES = 62;      // D7 counts down from it to 0
constexpr uint16_t CLEAR_AT = 20;    // the counter value at which the text goes
constexpr uint32_t LAYER2_BASE = 0xA80000, LAYER3_BASE = 0xB00000;
constexpr uint8_t ZOOM_STEP = 4, ZOOMED = 255;

// Steps 2 to 4 of a frame.
int zoom_frame(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, CALL_RETURN, Kr_0ABFBA));
  wr8(m, LAYER2_DEPTH, uint8_t(layer2_depth(m) + ZOOM_STEP));
  wr8(m, LAYER3_DEPTH, uint8_t(layer3_depth(m) + ZOOM_STEP));
  KR_TRY(call(m, c, CALL_RETURN, Kr_0ABC4E));
  c->d[0] -= LAYER2_BASE;
  c->d[1] -= LAYER3_BASE;
  wr32(m, LAYER2_Y, c->d[0]);
  wr32(m, LAYER3_Y, c->d[1]);
  return 0;
}

}  // namespace

int Kr_0ABBE6(q7mem_t *board, tvn_ctx_t *ctx) {
  w(ctx->d[7]) = FRAMES;
  for (;;) {
    bool here = false;
    KR_TRY(task::wait(board, ctx, 1, RESUME, here));
    if (!here) return 0;  // the interpreter resumes this task later
    KR_TRY(zoom_frame(board, ctx));
    const uint16_t n = uint16_t(ctx->d[7]);
    if (n == CLEAR_AT) {
      KR_TRY(call(board, ctx, CALL_RETURN, Kr_0ABD4C));
      w(ctx->d[7]) = CLEAR_AT - 1;
    } else if (n != 0) {
      w(ctx->d[7]) = uint16_t(n - 1);
    } else {
      break;
    }
  }
  wr8(board, LAYER2_DEPTH, ZOOMED);
  wr8(board, LAYER3_DEPTH, ZOOMED);
  KR_TRY(call(board, ctx, CALL_RETURN, Kr_0AC00C));
  ctx->pc = pop32(board, ctx);  // back in the resumed task's caller
  return 0;
}
