// One frame of the sound board's start-up sequence: the ring cleared on the
// first frame, the two level bytes and the start-up sounds on frame 181,
// the sequence over from frame 241. The start-up sounds carry only raw
// packets; any other kind is found before the first write and left to the
// interpreter.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t LEVELS_FRAME = 180, LAST_FRAME = 240;

constexpr uint32_t RESTART_BYTE = 0xC00488, SECOND_INDEX = 0xC00482;
constexpr uint32_t RING_END = 0xC00400;

constexpr uint32_t LEVEL = 0x4022BA, PAN = 0x4022BB;
constexpr uint32_t LEFT_LEVEL = 0xC007FA, RIGHT_LEVEL = 0xC007FB;
constexpr uint32_t LEVELS_RETURN = 0x00147E;

struct startup_sound {
  uint16_t code;
  uint32_t ret;
};
constexpr startup_sound STARTUP_SOUNDS[] = {{0, 0x001488}, {1, 0x001492}, {2, 0x00149C}};

void clear_ring(q7mem_t *m, tvn_ctx_t *c) {
  wr8(m, RESTART_BYTE, 0xFF);
  wr16(m, sound::RING_INDEX, 0);
  wr16(m, SECOND_INDEX, 0);
  for (c->a[0] = sound::RING; c->a[0] != RING_END; c->a[0] += 4) wr32(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  c->d[0] = 0;
}

// The two level bytes: the level v on both, or with a pan p one of them
// lowered by v x p / 32.
void set_levels(q7mem_t *m) {
  int8_t v = int8_t(rd8(m, LEVEL)), p = int8_t(rd8(m, PAN));
  uint8_t left = uint8_t(v), right = uint8_t(v);
  if (p != 0) {
    int product = v * p, q = product / 32;
    if (product < -31)
      right = uint8_t(v + q);
    else
      left = uint8_t(v - q);
  }
  wr8(m, LEFT_LEVEL, left);
  wr8(m, RIGHT_LEVEL, right);
}

int startup_sounds(q7mem_t *m, tvn_ctx_t *c) {
  for (const startup_sound &s : STARTUP_SOUNDS)
    if (!sound::play_covered<sound::RAW_BYTES>(m, s.code)) return -1;
  push32(m, c, LEVELS_RETURN);
  set_levels(m);
  c->a[7] += 4;
  c->a[7] -= 2;
  uint16_t index = rd16(m, sound::RING_INDEX);
  for (const startup_sound &s : STARTUP_SOUNDS) {
    wr16(m, c->a[7], s.code);
    push32(m, c, s.ret);
    KR_TRY(sound::play_from<sound::RAW_BYTES>(m, c, index));
  }
  c->a[7] += 2;
  return 0;
}

}  // namespace

int Kr_00142C(q7mem_t *board, tvn_ctx_t *ctx) {
  if (!(rd8(board, sound::RESTART) & 0x80)) return rts(ctx);
  uint16_t frame = rd16(board, sound::RESTART_TIMER);
  wr16(board, sound::RESTART_TIMER, uint16_t(frame + 1));
  w(ctx->d[7]) = frame;
  if (frame == 0)
    clear_ring(board, ctx);
  else if (frame == LEVELS_FRAME)
    KR_TRY(startup_sounds(board, ctx));
  else if (frame >= LAST_FRAME)
    wr8(board, sound::RESTART, 0);
  return rts(ctx);
}
