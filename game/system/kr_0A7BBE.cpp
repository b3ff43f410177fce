// The scene's timeline, once a frame: the frame counter advances, and when
// the next event's frame has come, a task of type 1 starts with the event's
// parameter. At most one event starts per frame, so events due together
// start on consecutive frames.
#include "game/system/kr_scene.h"
#include "game/system/kr_tasks.h"

namespace {

using namespace kr;

// ROM: a frame word and a parameter long per event; the index steps by 2.
constexpr uint32_t EVENT_FRAMES = 0x0AA208, EVENT_PARAMETERS = 0x0AA1CC;
constexpr uint16_t EVENTS_END = 30;
constexpr uint16_t EVENT_TASK_TYPE = 1;

}  // namespace

int Kr_0A7BBE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::scene;
  const uint16_t f = uint16_t(rd16(board, FRAME) + 1);
  const uint16_t i = rd16(board, EVENT_INDEX);
  if (i < EVENTS_END && f >= rd16(board, EVENT_FRAMES + i)) {
    push32(board, ctx, rd32(board, EVENT_PARAMETERS + 2 * uint32_t(i)));
    push16(board, ctx, EVENT_TASK_TYPE);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_001638));
    ctx->a[7] += 6;
    wr16(board, EVENT_INDEX, uint16_t(i + 2));
  }
  wr16(board, FRAME, f);
  return rts(ctx);
}
