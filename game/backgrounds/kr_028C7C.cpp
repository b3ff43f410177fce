// Saves the camera's position, depth and steps for the next frame's steps.
#include "game/backgrounds/kr_camera.h"
#include "native/kr_routines.h"

int Kr_028C7C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::camera;
  const struct {
    uint32_t from, to;
  } LONGS[] = {{X, PREV_X}, {Y, PREV_Y}, {Z, PREV_Z}, {DX, PREV_DX}, {DY, PREV_DY}, {DZ, PREV_DZ}};
  for (const auto &l : LONGS) wr32(board, l.to, rd32(board, l.from));
  wr16(board, PREV_DEPTH, rd16(board, DEPTH));
  return kr::rts(ctx);
}
