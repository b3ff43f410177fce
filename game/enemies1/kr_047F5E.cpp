// The curved beam's first frame: its depth divisor, length and bend from
// its depth and number of segments, then the frame's aim.
#include "game/enemies1/kr_curved_beam.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_047F5E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::beam;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + kr::object::STATE_ROUTINE, STEP_STATE);
  const int32_t z = int32_t(rd32(board, rec + kr::object::POS_Z));
  const uint16_t d = z < 0 ? 256 : uint16_t((z >> 8) + 256);
  wr16(board, rec + DIVISOR, d);
  const uint16_t e = rd16(board, rec + SEGMENTS);
  wr32(board, rec + LENGTH, uint32_t(uint16_t(14 * d)) * e);
  const uint16_t row = uint16_t(e - 1);
  wr16(board, rec + BEND, rd16(board, BENDS + 2u * row));
  wr32(board, rec + TOTAL_TURN, rd32(board, TURNS + 4u * row));
  return Kr_047F9C(board, ctx);
}
