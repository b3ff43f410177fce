// Frame service, second half: line RAM, the frame flag, and a step of the
// sound board's start-up sequence.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t FRAME_FLAG = 0x400004;

}  // namespace

int Kr_000C44(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::call(board, ctx, 0x000C48, Kr_000ED4));
  wr32(board, FRAME_FLAG, 0);
  return Kr_00142C(board, ctx);
}
