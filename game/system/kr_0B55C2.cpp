// Sound interface set-up at boot: the whole shared RAM cleared, ring and
// index words included, the sound table in place and the sound on.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SHARED_END = 0xC00800;
constexpr uint16_t SAVED = 0x7FFF;  // D0-D7/A0-A6

}  // namespace

int Kr_0B55C2(q7mem_t *board, tvn_ctx_t *ctx) {
  movem_push<4>(board, ctx, 7, SAVED);
  for (uint32_t at = sound::RING; at != SHARED_END; at += 4) wr32(board, at, 0);
  wr32(board, sound::TABLE_PTR, sound::TABLE);
  wr8(board, sound::MUTE, 0);
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
