// A blinking button prompt: its sprite shows the pressed definition for 59
// frames after button 2 is pressed, and two palette entries blink with the
// frame parity and with the countdown.
#include "game/backgrounds/kr_depth_list.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t NEW_PRESSES_1 = 0x40009C;  // player 1, 0 on the frame pressed
constexpr uint8_t BUTTON_2 = 0x20;

// Task frame fields, below A6.
constexpr uint32_t ZOOM = -56, X = -54, Y = -52, COUNTDOWN = -50;
constexpr uint16_t PRESS_FRAMES = 59;

constexpr uint16_t DEPTH = 80, COLOUR = 162;
constexpr uint32_t PRESSED = 0x0C055A, RELEASED = 0x0C0554;  // sprite definitions

// ROM colour words: one per frame parity for the first entry, a pair per
// phase of the countdown's bit 1 for the next two.
constexpr uint16_t PARITY_ENTRY = 0x68B4, PHASE_ENTRIES = 0x68B8;
constexpr uint32_t PARITY_COLOURS = 0x0095D2;
constexpr uint32_t PHASE_COLOURS_CLEAR = 0x0095D6, PHASE_COLOURS_SET = 0x0095DA;
constexpr uint32_t AFTER_PARITY_COLOUR = 0x0095B8;

}  // namespace

int Kr_009560(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t frame = ctx->a[6];
  uint16_t count = rd16(board, frame + COUNTDOWN);
  if (count != 0) wr16(board, frame + COUNTDOWN, --count);
  if (!(rd8(board, NEW_PRESSES_1) & BUTTON_2)) wr16(board, frame + COUNTDOWN, count = PRESS_FRAMES);

  w(ctx->d[0]) = rd16(board, frame + X);
  w(ctx->d[1]) = rd16(board, frame + Y);
  w(ctx->d[2]) = DEPTH;
  w(ctx->d[4]) = rd16(board, frame + ZOOM);
  w(ctx->d[3]) = COLOUR;
  ctx->a[0] = count != 0 ? PRESSED : RELEASED;
  depth::emit(board, ctx);

  const uint16_t parity = rd16(board, FRAME_PARITY);
  ctx->d[1] = 0;
  w(ctx->d[0]) = PARITY_ENTRY;
  w(ctx->d[2]) = parity;
  ctx->a[0] = PARITY_COLOURS + 2 * uint32_t(parity);
  KR_TRY(call(board, ctx, AFTER_PARITY_COLOUR, Kr_002C50));

  const uint16_t phase = rd16(board, frame + COUNTDOWN) & 2;
  ctx->d[1] = 1;
  w(ctx->d[0]) = PHASE_ENTRIES;
  w(ctx->d[2]) = phase;
  ctx->a[0] = phase ? PHASE_COLOURS_SET : PHASE_COLOURS_CLEAR;
  return Kr_002C50(board, ctx);
}
