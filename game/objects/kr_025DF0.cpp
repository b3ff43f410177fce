// The ship's per-frame limits and boxes: x kept inside the camera's window
// and the stage, the contact boxes rebuilt, and the fire button read; a shot
// due is fired by the interpreter.
#include <algorithm>
#include <initializer_list>

#include "game/objects/kr_player_ship.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::player;

constexpr uint32_t STAGE_LEFT = 0x4042F0, STAGE_RIGHT = 0x4042F4;
constexpr uint32_t REPEAT_FIRE_OPTION = 0x4022B5;
constexpr int32_t WINDOW = 0x6600;
constexpr uint8_t FIRE = 0x10;  // active low
constexpr uint8_t BURST = 3;

// A box around (x, y): x from x - half_w to x + half_w, y from y - above to
// y + below.
void set_box(q7mem_t *m, uint32_t box, int32_t x, int32_t y, int32_t half_w, int32_t above, int32_t below) {
  for (int32_t v : {x - half_w, x + half_w, y - above, y + below}) wr32(m, box, uint32_t(v)), box += 4;
}

}  // namespace

int Kr_025DF0(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + NO_LOCK) != 0) return rts(ctx);
  const int32_t camera = int32_t(rd32(board, ship::CAMERA_X));
  int32_t x = ship::field(board, rec, POS_X);
  x = std::clamp(x, camera - WINDOW, camera + WINDOW);
  if (x > int32_t(rd32(board, STAGE_RIGHT))) x = int32_t(rd32(board, STAGE_RIGHT));
  if (x < int32_t(rd32(board, STAGE_LEFT))) x = int32_t(rd32(board, STAGE_LEFT));
  ship::set_field(board, rec, POS_X, x);
  wr8(board, rec + HIT_FLAG, rd8(board, rec + HIT_FLAG) & uint8_t(~HIT));
  const int32_t y = ship::field(board, rec, POS_Y);
  set_box(board, rec + BODY_BOX, x, y, 512, 1024, 0);
  set_box(board, rec + TOUCH_BOX, x, y, 4096, 4608, 3584);
  set_box(board, rec + POINT_BOX, x, y, 1792, 2304, 1280);
  const unsigned p = ship::player_of(board, rec);
  if (ship::input_held(board)) {
    ctx->d[6] = ctx->d[7] = 0xFFFFFFFF;
  } else {
    b(ctx->d[6]) = rd8(board, ship::CURRENT_INPUT[p]);
    b(ctx->d[7]) = rd8(board, ship::NEW_PRESSES[p]);
  }
  const bool pressed = !(ctx->d[7] & FIRE), held = !(ctx->d[6] & FIRE);
  const bool repeat = !(rd8(board, kr::GAME_FLAGS) & 0x80) || rd8(board, REPEAT_FIRE_OPTION) != 0;
  if (!repeat) return pressed ? -1 : rts(ctx);
  if (pressed) wr8(board, rec + FIRE_BURST, BURST);
  if (rd8(board, rec + FIRE_WAIT) == 0 && (rd8(board, rec + FIRE_BURST) != 0 || held)) return -1;
  return rts(ctx);
}
