// The two-piece object that opens: the pieces part with a sound, move apart
// fast and then more slowly, close again, and the object is done once the
// upper piece has left the top of the screen.
#include "game/objects/kr_object_record.h"
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

// Drives both pieces from one 16.16 offset, whose whole part is added to the base Y for one piece
// and subtracted for the other. The offset starts at 1, grows to FULL, which is 34, and then
// shrinks to 0; the closing flag stays set, so it does not open again. Once PIECES_DONE is set,
// later calls return at once.
int Kr_07A008(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t BASE_X = 72, BASE_Y = 74, PIECE_OFFSET = 112, PIECES_DONE = 116, OPENING_GO = 117;
  constexpr uint32_t UPPER_Y = 118, PIECES_CLOSING = 120;
  constexpr uint32_t FULL = 0x220000;
  constexpr uint16_t OPEN_SOUND = 74;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + PIECES_DONE) & 0x80) return rts(ctx);

  const uint32_t offset = rd32(board, rec + PIECE_OFFSET);
  if (rd8(board, rec + PIECES_CLOSING) & 0x80) {
    // Closing takes 0x3000, or 0.1875, per call, so 34 units last 182 calls; the signed test stops
    // the offset at 0.
    const int32_t less = int32_t(offset - 0x3000);
    wr32(board, rec + PIECE_OFFSET, less < 0 ? 0 : uint32_t(less));
  } else if (offset == FULL) {
    wr8(board, rec + PIECES_CLOSING, 255);
  } else if (rd8(board, rec + OPENING_GO) & 0x80) {
    // A zero offset marks the first opening call, so the sound is started just once.
    if (offset != 0) {
      const int32_t gap = int32_t(FULL - offset);
      uint32_t grown;
      // The step is a thirty-second of the gap, held between 4096 and 40960. From 0x10000 the gap
      // is 0x210000, so the step is 40960. The last step is cut to land exactly on FULL, because
      // closing begins on an equality test.
      if (gap > 0x14001F)
        grown = offset + 40960;
      else if ((gap >> 5) > 4095)
        grown = offset + uint32_t(gap >> 5);
      else
        grown = int32_t(offset + 4096) > int32_t(FULL) ? FULL : offset + 4096;
      wr32(board, rec + PIECE_OFFSET, grown);
    } else {
      push16(board, ctx, OPEN_SOUND);
      KR_TRY(call(board, ctx, 0x07A03E, sound::play<sound::VOICE_START>));
      ctx->a[7] += 2;
      wr32(board, rec + PIECE_OFFSET, 0x10000);
    }
  }

  const uint16_t spread = uint16_t(rd32(board, rec + PIECE_OFFSET) >> 16);
  w(ctx->d[3]) = 104;
  ctx->d[0] = sx16(rd16(board, rec + BASE_X));
  ctx->d[1] = sx16(rd16(board, rec + BASE_Y));
  w(ctx->d[1]) = uint16_t(ctx->d[1] + spread);
  ctx->a[0] = 0xC4ACE;
  KR_TRY(call(board, ctx, 0x07A0B4, Kr_02A454));
  // D1 is read after the call, so this is the Y that Kr_02A454 left there; the base is therefore
  // loaded again for the other piece.
  wr16(board, rec + UPPER_Y, uint16_t(ctx->d[1]));
  if (int16_t(ctx->d[1]) < -192) wr8(board, rec + PIECES_DONE, 255);
  ctx->d[0] = sx16(rd16(board, rec + BASE_X));
  ctx->d[1] = sx16(rd16(board, rec + BASE_Y));
  w(ctx->d[1]) = uint16_t(ctx->d[1] - spread);
  ctx->a[0] = 0xC4AD4;
  return Kr_02A454(board, ctx);
}
