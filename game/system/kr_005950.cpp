// One step of the screen flash: while flash_count asks for it, palette entry
// 79 takes the colour of the step and the display is offset by a line.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t DISPLAY_OFFSET = 0x4000C8;
constexpr uint32_t FLASH_COUNT = 0x40230E;
constexpr uint16_t FLASH_ONCE = 0x8000;
constexpr uint32_t ONCE_COLOUR = 0x005992;    // ROM: the colour word of one flash
constexpr uint32_t FLASH_COLOURS = 0x00598E;  // ROM: colour word n for counts n = 1 to 3
constexpr uint16_t LONGEST = 3;
constexpr uint16_t FLASH_ENTRY = 0x013C;  // palette entry 79

}  // namespace

int Kr_005950(q7mem_t *board, tvn_ctx_t *ctx) {
  wr16(board, DISPLAY_OFFSET, 0);
  uint16_t n = rd16(board, FLASH_COUNT);
  w(ctx->d[0]) = n;
  if (n == 0) return rts(ctx);
  uint32_t colour = ONCE_COLOUR;
  if (n & FLASH_ONCE) {
    wr16(board, FLASH_COUNT, 0);
  } else if (n > LONGEST) {
    wr16(board, FLASH_COUNT, 0);
    return rts(ctx);
  } else {
    wr16(board, FLASH_COUNT, uint16_t(n - 1));
    colour = FLASH_COLOURS + 2 * n;
  }
  wr16(board, DISPLAY_OFFSET, 0x0100);
  w(ctx->d[0]) = FLASH_ENTRY;
  ctx->d[1] = 0;
  ctx->a[0] = colour;
  return Kr_002C50(board, ctx);
}
