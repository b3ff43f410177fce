// A screen task's sprites: the first from definition -64 of its frame, and on
// odd frames a second from definition -60 just behind it, both at the task's
// position and zoom.
#include "game/backgrounds/kr_depth_list.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

// Task frame fields, below A6.
constexpr uint32_t DEFINITION_1 = -64, DEFINITION_2 = -60, ZOOM = -56, X = -54, Y = -52;

constexpr uint16_t COLOUR = 34;
struct sprite {
  uint32_t definition;
  uint16_t depth;
  uint32_t ret;
};
constexpr sprite FRONT = {DEFINITION_1, 0x40, 0x0092EC}, BEHIND = {DEFINITION_2, 0x3F, 0x009310};

void emit_sprite(q7mem_t *m, tvn_ctx_t *c, const sprite &s) {
  const uint32_t frame = c->a[6];
  w(c->d[0]) = rd16(m, frame + X);
  w(c->d[1]) = rd16(m, frame + Y);
  w(c->d[2]) = s.depth;
  w(c->d[3]) = COLOUR;
  w(c->d[4]) = rd16(m, frame + ZOOM);
  c->a[0] = rd32(m, frame + s.definition);
  depth::sKr_02EB26(m, c, s.ret);
}

}  // namespace

int Kr_0092CE(q7mem_t *board, tvn_ctx_t *ctx) {
  emit_sprite(board, ctx, FRONT);
  if (rd16(board, FRAME_PARITY) != 0) emit_sprite(board, ctx, BEHIND);
  return rts(ctx);
}
