// Queues the score pop-ups' group routine in flat list I, once per frame,
// and sets how far the figures move with the ground this frame.
#include "game/backgrounds/kr_score_popups.h"
#include "native/kr_routines.h"

namespace {

// Flat list I: its write pointer, count word and end.
constexpr uint32_t LIST = 0x408E88, COUNT = 0x408E8C, END = 0x40938E;
constexpr uint32_t RECORD_SIZE = 20;

}  // namespace

int Kr_028A4E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::popups;
  const int32_t dy = int32_t(rd32(board, kr::camera::GROUND_DY));
  ctx->d[0] = uint32_t(dy > 0 ? 0 : (dy < -256 ? -256 : dy));
  wr32(board, POPUP_SCROLL_DY, ctx->d[0]);
  ctx->a[0] = GROUP_ROUTINE;
  ctx->a[4] = SCORE_POPUPS;
  const uint32_t at = rd32(board, LIST);
  if (at < END) {
    wr16(board, COUNT, uint16_t(rd16(board, COUNT) + 1));
    wr16(board, at, 0xFFFF);
    wr32(board, at + 6, SCORE_POPUPS);
    wr32(board, at + 12, GROUP_ROUTINE);
    wr32(board, LIST, at + RECORD_SIZE);
  }
  return kr::rts(ctx);
}
