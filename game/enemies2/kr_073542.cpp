// The command list: when the delay runs out, the next block's commands set
// the parts' frames and offsets; the end block holds the list.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

namespace {

bool destroyed(q7mem_t *m, uint32_t rec, unsigned part) {
  return int16_t(rd16(m, rec + part_at(part) + BIG_STATE)) < 0;
}

void set_offsets(q7mem_t *m, uint32_t at, uint16_t ox, uint16_t oy) {
  wr16(m, at, ox);
  wr16(m, at + 2, oy);
}

// One command: frame f and offsets (ox, oy) for a part.
void command(q7mem_t *m, uint32_t rec, uint16_t part, uint16_t f, uint16_t ox, uint16_t oy) {
  if (part > 10) return;
  if (part < 5) {
    const uint32_t at = rec + part_at(part);
    const bool gone = destroyed(m, rec, part);
    if (part >= 3 && gone) return;  // a lost part ignores the list
    if (part == 0) {
      if (!gone) wr16(m, at + BIG_FRAME, f);
    } else if (part <= 2) {
      wr16(m, at + BIG_FRAME, gone ? uint16_t(f + 7) : f);  // the wrecked variant
    } else {
      wr16(m, at + BIG_FRAME, f);
    }
    set_offsets(m, at + BIG_OFFSET_X, ox, oy);
    return;
  }
  const uint32_t at = rec + part_at(part);
  wr16(m, at + SMALL_FRAME, f);
  if (part != 7) set_offsets(m, at + SMALL_OFFSET_X, ox, oy);
}

}  // namespace

int Kr_073542(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t left = uint16_t(rd16(board, rec + COMMAND_DELAY) - 1);
  wr16(board, rec + COMMAND_DELAY, left);
  if (int16_t(left) >= 0) return rts(ctx);

  const uint32_t block = rd32(board, rec + COMMAND_LIST);
  const uint16_t delay = rd16(board, block);
  wr16(board, rec + COMMAND_DELAY, delay);
  if (int16_t(delay) < 0) {
    ctx->d[0] = delay & 0xFF;
    if (!(delay & 0x80)) return -1;  // the interpreter's marker
    ctx->a[1] = block + 2;
    return rts(ctx);
  }

  uint32_t e = rd32(board, block + 2);
  wr32(board, rec + COMMAND_LIST, block + 6);
  for (;; e += 8) {
    const uint16_t part = rd16(board, e);
    if (int16_t(part) < 0) break;
    w(ctx->d[1]) = rd16(board, e + 2);
    ctx->d[2] = rd16(board, e + 4);
    ctx->d[3] = rd16(board, e + 6);
    command(board, rec, part, uint16_t(ctx->d[1]), uint16_t(ctx->d[2]), uint16_t(ctx->d[3]));
  }
  ctx->d[0] = 0;
  ctx->a[0] = e + 2;
  ctx->a[1] = block + 6;
  return rts(ctx);
}
