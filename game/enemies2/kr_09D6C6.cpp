// The four gun pods of a large object on the zoomed ground layer: each takes
// laser damage, is drawn and locked on at its offset from the carrier, aims
// at the nearer player every eighth frame and turns toward its aim. A shot
// that all firing tests allow is left to the interpreter, as is the sound
// of an exploding pod.
#include "game/enemies2/kr_zoomed_ground.h"
#include "game/objects/kr_lock_on.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_sound.h"

namespace {

using namespace kr;
using namespace kr::object;

constexpr uint32_t PODS_DESTROYED = 100, POD_SEED = 104, FRAME_WORD = 108;
constexpr uint32_t PODS = 112, POD_SIZE = 24;
constexpr uint32_t POD_DISTANCE = 2, POD_OFFSET_X = 4, POD_OFFSET_Y = 6, POD_RELOAD = 8;
constexpr uint32_t POD_AIM = 10, POD_AIM_OFFSET = 11, POD_HEADING = 12, POD_HP = 14;
constexpr uint32_t POD_LOCK = 16, POD_SCREEN_X = 20, POD_SCREEN_Y = 22;
constexpr uint32_t POD_SPRITES = 0xC1138;
constexpr uint16_t POD_ATTR = 102, FLASH_ATTR = 2;
constexpr uint16_t RELOAD = 15360;
constexpr uint16_t EXPLOSION = 29;

uint32_t world(q7mem_t *m, uint32_t rec, uint32_t pod, uint32_t offset, uint32_t axis) {
  return sx16(rd16(m, pod + offset)) * 512u + rd32(m, rec + axis);
}

// The explosion at the pod: its sound is the interpreter's whenever one may
// be requested; otherwise an effect that drifts with the ground.
int explode(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t pod) {
  if (sound::gate_allows(m)) return -1;
  push16(m, c, 88);
  push32(m, c, 0x09D722);
  c->a[7] += 6;
  c->d[0] = world(m, rec, pod, POD_OFFSET_X, POS_X);
  c->d[1] = world(m, rec, pod, POD_OFFSET_Y, POS_Y);
  c->d[2] = rd32(m, rec + POS_Z) - 2048;
  c->d[3] = EXPLOSION;
  c->d[4] = 32;
  pools::sKr_03A606(m, c, 0x09D750);
  if (c->a[1]) {
    wr32(m, c->a[1] + VEL_X, 0);
    wr32(m, c->a[1] + VEL_Z, 32);
    wr32(m, c->a[1] + VEL_Y, rd32(m, camera::GROUND_DY));
  }
  return 0;
}

// One living pod's frame; -1 also when it fires.
int run_pod(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t pod) {
  if (rd8(m, rec + PODS_DESTROYED) & 0x80) return explode(m, c, rec, pod);

  c->a[0] = pod + POD_LOCK;
  KR_TRY(call(m, c, 0x09D6F2, Kr_03079C));
  w(c->d[3]) = POD_ATTR;
  if (uint16_t(c->d[1]) != 0) {
    const uint16_t hp = uint16_t(rd16(m, pod + POD_HP) - uint16_t(c->d[1]));
    wr16(m, pod + POD_HP, hp);
    if (int16_t(hp) < 0) {
      c->d[0] = 0x200;
      c->a[0] = pod + POD_LOCK;
      push32(m, c, c->d[7]);
      KR_TRY(call(m, c, 0x09D70E, Kr_0308BC));
      c->d[7] = pop32(m, c);
      wr16(m, pod, 0xFFFF);
      wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + 1));
      return explode(m, c, rec, pod);
    }
    if (rd16(m, FRAME_PARITY) != 0) w(c->d[3]) = FLASH_ATTR;
  }

  c->d[5] = uint8_t(rd8(m, pod + POD_HEADING) + 8) >> 4;
  c->d[0] = sx16(rd16(m, rec + zoomed_ground::LAYER_X));
  w(c->d[0]) = uint16_t(c->d[0] + rd16(m, pod + POD_OFFSET_X));
  c->d[1] = sx16(rd16(m, rec + zoomed_ground::LAYER_Y));
  w(c->d[1]) = uint16_t(c->d[1] + rd16(m, pod + POD_OFFSET_Y));
  w(c->d[4]) = 64;
  c->a[0] = POD_SPRITES;
  KR_TRY(call(m, c, 0x09D7A2, Kr_02AA14));
  wr16(m, pod + POD_SCREEN_X, uint16_t(c->d[0]));
  wr16(m, pod + POD_SCREEN_Y, uint16_t(c->d[1]));

  w(c->d[2]) = 2;
  w(c->d[3]) = 2;
  c->d[4] = 0;
  push32(m, c, c->d[7]);
  c->d[5] = world(m, rec, pod, POD_OFFSET_X, POS_X);
  c->d[6] = world(m, rec, pod, POD_OFFSET_Y, POS_Y);
  c->d[7] = rd32(m, rec + POS_Z);
  c->a[0] = pod + POD_LOCK;
  KR_TRY(call(m, c, 0x09D7DC, Kr_030446));
  c->d[7] = pop32(m, c);

  const uint16_t state = uint16_t((rd16(m, pod) + 1) & 7);
  wr16(m, pod, state);
  if (state == 0) {
    c->d[0] = sx16(rd16(m, pod + POD_SCREEN_X));
    c->d[1] = sx16(rd16(m, pod + POD_SCREEN_Y));
    KR_TRY(call(m, c, 0x09D7F2, Kr_03A93C));
    c->d[0] = sx16(rd16(m, pod + POD_SCREEN_X));
    c->d[1] = sx16(rd16(m, pod + POD_SCREEN_Y));
    c->d[2] = sx16(rd16(m, c->a[1] + SCREEN_X));
    c->d[3] = sx16(rd16(m, c->a[1] + SCREEN_Y));
    KR_TRY(call(m, c, 0x09D804, Kr_00A6EA));
    wr8(m, pod + POD_AIM, uint8_t(uint8_t(c->d[0]) + rd8(m, pod + POD_AIM_OFFSET)));
    wr16(m, pod + POD_DISTANCE, uint16_t(c->d[1]));
  }

  if (int16_t(rd16(m, pod + POD_SCREEN_Y)) < 152) {
    w(c->d[0]) = rd16(m, pod + POD_HEADING);
    b(c->d[2]) = rd8(m, pod + POD_AIM);
    w(c->d[1]) = 512;
    KR_TRY(call(m, c, 0x09D82A, Kr_03A982));
    wr16(m, pod + POD_HEADING, uint16_t(c->d[0]));
  }

  // The firing tests, in order; the first that fails ends the pod's frame.
  if (rd8(m, rec + PODS_DESTROYED) != 0) return 0;
  const uint16_t level = rd16(m, DIFFICULTY_LEVEL);
  w(c->d[0]) = uint16_t(16 * level + 256);
  uint32_t seed = rd32(m, rec + POD_SEED);
  seed = seed >> 8 | seed << 24;
  wr32(m, rec + POD_SEED, seed);
  w(c->d[0]) = uint16_t(c->d[0] + uint8_t(seed));
  const uint16_t reload = uint16_t(rd16(m, pod + POD_RELOAD) - uint16_t(c->d[0]));
  wr16(m, pod + POD_RELOAD, reload);
  if (int16_t(reload) >= 0) return 0;
  wr16(m, pod + POD_RELOAD, RELOAD);
  if (rd16(m, pod + POD_DISTANCE) < 104) return 0;
  const int16_t sy = int16_t(rd16(m, pod + POD_SCREEN_Y));
  if (int32_t(sy) <= -(4 * int32_t(int16_t(level))) - 16) return 0;
  if (uint16_t(rd16(m, pod + POD_SCREEN_X) + 112) > 224) return 0;
  if (uint8_t(rd8(m, pod + POD_AIM) - rd8(m, pod + POD_HEADING) + 12) > 24) return 0;
  return -1;
}

// Whether a pod will explode this frame, so that the routine is to give up
// for the explosion's sound: decided before any pod's lock-on can make its
// own sound request, which a later give-up would have the interpreter
// repeat. The earlier pods change neither the strikes nor the masks of the
// later ones.
bool explosion_due(q7mem_t *m, uint32_t rec) {
  for (uint32_t pod = rec + PODS; pod < rec + PODS + 4 * POD_SIZE; pod += POD_SIZE) {
    if (int16_t(rd16(m, pod)) < 0) continue;
    if (rd8(m, rec + PODS_DESTROYED) & 0x80) return true;
    const uint16_t damage = lock::strike_damage<false>(m, pod + POD_LOCK);
    if (damage != 0 && int16_t(rd16(m, pod + POD_HP) - damage) < 0) return true;
  }
  return false;
}

}  // namespace

int Kr_09D6C6(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (sound::gate_allows(board) && explosion_due(board, rec)) return -1;
  if ((rd16(board, rec + FRAME_WORD) & 0x1F) == 0) wr32(board, rec + POD_SEED, rd32(board, RNG_STATE));
  ctx->d[7] = 3;
  for (uint32_t pod = rec + PODS;; pod += POD_SIZE) {
    ctx->a[3] = pod;
    if (int16_t(rd16(board, pod)) >= 0) KR_TRY(run_pod(board, ctx, rec, pod));
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
    if (uint16_t(ctx->d[7]) == 0xFFFF) break;
  }
  return rts(ctx);
}
