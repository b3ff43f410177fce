// Serial link reset: the ring emptied, both lines idle high, an idle frame
// and an 0xFF byte clocked out at once, then the 0xE0 message with the
// number in the ROM's last word.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t ROM_LAST_WORD = 0x0FFFFE;
constexpr uint16_t IDLE_FRAME = 0x3FF;
constexpr uint8_t HEADER = 0xE0;

}  // namespace

int Kr_0B540A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::serial;
  ctx->d[0] = 0;
  wr16(board, WRITE_INDEX, 0);
  wr16(board, READ_INDEX, 0);
  wr8(board, PORT_SHADOW, uint8_t(rd8(board, PORT_SHADOW) | DATA_LINE));
  wr8(board, PORT_SHADOW, uint8_t(rd8(board, PORT_SHADOW) | CLOCK_LINE));
  send_frame(board, ctx, IDLE_FRAME);
  send_frame(board, ctx, frame_of(END_OF_MESSAGE));
  push(board, ctx, HEADER);
  send_pairs(board, ctx, sx16(rd16(board, ROM_LAST_WORD)), 1);
  push(board, ctx, END_OF_MESSAGE);
  return rts(ctx);
}
