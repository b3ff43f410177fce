// Stops sound codes 79, 80 and 78 in turn. Their stop handlers are checked
// before the first stop, so that a give-up has sent nothing.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

struct stop {
  uint16_t code;
  uint32_t ret;
};
constexpr stop STOPS[] = {{79, 0x0044BC}, {80, 0x0044C8}, {78, 0x0044D4}};

}  // namespace

int Kr_0044B2(q7mem_t *board, tvn_ctx_t *ctx) {
  for (const stop &s : STOPS)
    if (!sound::stop_covered(board, s.code)) return -1;
  ctx->a[7] -= 2;
  uint16_t index = rd16(board, sound::RING_INDEX);
  for (const stop &s : STOPS) {
    wr16(board, ctx->a[7], s.code);
    push32(board, ctx, s.ret);
    KR_TRY(sound::sKr_0B57D2(board, ctx, index));
  }
  ctx->a[7] += 2;
  return rts(ctx);
}
