// A piece breaks away from part 3: its sound, its fall from the part's
// position with an effect that moves with the body, and its first frame.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

namespace {

// Turns the slot in A3 into a falling piece: the handler is set first, then part 3's position is
// copied into the slot and also left in D0 to D2 for the effect's allocation. The first step of
// the fall runs here too, so the piece is drawn already moved.
inline constexpr uint16_t BREAK_SOUND = 49;
inline constexpr uint32_t PIECE_SPRITE = 0xC3804;
inline constexpr uint32_t PIECE_EFFECT_PARAM = 0xD0000000;

}  // namespace

int Kr_073994(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace object;
  const uint32_t rec = ctx->a[4], slot = ctx->a[3];
  wr32(board, slot + PIECE_HANDLER, PIECE_FALLING);

  push16(board, ctx, BREAK_SOUND);
  KR_TRY(call(board, ctx, 0x0739A6, sound::play<sound::VOICE_START>));
  // Drops the two-byte sound number pushed for the call.
  ctx->a[7] += 2;

  wr32(board, slot + PIECE_VEL, 0);
  wr32(board, slot + PIECE_VEL + 4, 128);
  wr32(board, slot + PIECE_VEL + 8, 0);
  // The frame number goes into the high byte, which the byte read at the end picks up: 0x0005 is
  // stored as 0x0500 and read back as 5.
  const uint16_t frame = uint16_t(rd16(board, rec + part_at(3) + BIG_FRAME) << 8);
  wr16(board, slot + PIECE_FRAME, frame);
  w(ctx->d[0]) = frame;
  const uint32_t part = rec + part_at(3);
  for (unsigned k = 0; k < 3; k++) {
    ctx->d[k] = rd32(board, part + 4 * k);
    wr32(board, slot + PIECE_POS + 4 * k, ctx->d[k]);
  }

  ctx->d[3] = 10;
  ctx->d[4] = PIECE_EFFECT_PARAM;
  pools::sKr_03A606(board, ctx, 0x0739DC);
  // A zero A1 means no effect was allocated; the piece falls without one.
  if (ctx->a[1] != 0) {
    for (unsigned k = 0; k < 3; k++) {
      ctx->d[k] = rd32(board, rec + VEL_X + 4 * k);
      wr32(board, ctx->a[1] + VEL_X + 4 * k, ctx->d[k]);
    }
  }

  // The first step of the fall.
  static constexpr uint32_t first_vel[3] = {uint32_t(-10), 142, 10};
  // Velocity is stored before the position moves by it. Unsigned wraparound makes adding
  // uint32_t(-10) subtract 10.
  for (unsigned k = 0; k < 3; k++) {
    wr32(board, slot + PIECE_VEL + 4 * k, first_vel[k]);
    wr32(board, slot + PIECE_POS + 4 * k, rd32(board, slot + PIECE_POS + 4 * k) + first_vel[k]);
  }

  ctx->a[0] = PIECE_SPRITE;
  for (unsigned k = 0; k < 3; k++) ctx->d[k] = rd32(board, slot + PIECE_POS + 4 * k);
  ctx->d[3] = rd16(board, rec + SPRITE_ATTR);
  ctx->d[5] = rd8(board, slot + PIECE_FRAME);
  return Kr_029BD8(board, ctx);
}
