// The video control registers, refreshed only while the game lets the frame
// service update the video.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t VIDEO_UPDATE_ENABLE = 0x4000A2;

}  // namespace

int Kr_000D9E(q7mem_t *board, tvn_ctx_t *ctx) {
  uint8_t enabled = rd8(board, VIDEO_UPDATE_ENABLE);
  kr::cc_logic<8>(ctx, enabled);
  if (!enabled) return kr::rts(ctx);
  return Kr_000DA6(board, ctx);
}
