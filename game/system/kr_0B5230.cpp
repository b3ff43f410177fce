// Serial link, 0xB8 message: the header with the caller's byte, a zero, four
// raw bytes, a number of four digits as two packed pairs, the end byte.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

namespace {

constexpr uint8_t HEADER = 0xB8;
constexpr uint32_t RAW_BYTES = 4;

}  // namespace

int Kr_0B5230(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::serial;
  return message(board, ctx, HEADER, [&](uint32_t args) {
    push(board, ctx, 0x00);
    for (uint32_t k = 0; k < RAW_BYTES; k++) push(board, ctx, rd8(board, args + 2 + k));
    send_pairs(board, ctx, kr::sx16(rd16(board, args + 2 + RAW_BYTES)), 2);
  });
}
