// Cases of the smoke emitter and the path flyer's animation step: the body
// and its second part near the camera (the body drawn within the screen's
// window, where the routines carry it), drifting with drag, the puff timer
// and count at their edges, the random words (0x8000 among them), the
// effect pool free, full or in between, the puff sound dropped, the ground
// layer, the flat and depth lists with room, and the locks that follow.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/ground_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/smoke.h"
#include "tests/game/twins/sound.h"

namespace smoke_cases {

// The players' plane's list with room for both sprites.
inline void plane_list(TwinCase &c, TwinRng &rng) {
  uint32_t k = rng.one_in(3) ? 125 : rng.below(126);
  c.ram32(FLAT_LIST_F_END, FLAT_LIST_F_END + LIST_RECORDS + REQUEST_BYTES * k);
  c.ram16(FLAT_LIST_F_END + LIST_COUNT, uint16_t(k - 1));
}

// The emitter in a4 with both parts, its drawing and what the body reads.
inline uint32_t emitter(TwinCase &c, TwinRng &rng) {
  ground_cases::tile_member(c, rng, 3, true);
  uint32_t rec = c.a[4];
  int32_t camera = int32_t(rng.range(-0x200000, 0x200000));
  c.ram32(CAMERA_X, uint32_t(camera));
  c.ram32(rec + OBJ_POS_X, uint32_t(camera + rng.range(-270, 270) * 256 + rng.range(0, 255)));
  c.ram32(rec + OBJ_POS_Y, uint32_t(rng.range(-255, 255) * 256 + rng.range(0, 255)));
  c.ram32(rec + OBJ_POS_Z, c.d[2]);
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, TRAIL_VX, TRAIL_VY, TRAIL_VZ})
    c.ram32(rec + off, uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(rec + TRAIL_X, uint32_t(camera + rng.range(-0x30000, 0x30000)));
  c.ram32(rec + TRAIL_Y, uint32_t(rng.range(-0x30000, 0x30000)));
  c.ram32(rec + TRAIL_Z, rng.one_in(3) ? 0 : depth_list::depth(rng));
  c.ram16(rec + OBJ_HEADING, uint16_t(rng.next()));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2};
  c.ram16(rec + OBJ_HIT_FLASH, rng.one_in(2) ? rng.pick(FLASHES) : uint16_t(rng.below(10)));
  c.ram16(rec + SM_HIT_POINTS, uint16_t(rng.one_in(4) ? rng.range(-0x8000, -1) : rng.below(0x8000)));
  lasers_cases::lock_area(c, rng, rec + OBJ_LOCKS);
  plane_list(c, rng);
  depth_list::list(c, rng);
  c.ram32(RNG_WORD_1, rng.one_in(6) ? 0x80008000u | rng.below(2) << 16 : rng.next());
  c.d[4] = rng.next();
  return rec;
}

// A puff into the effect pool for \p type.
inline void puff_pool(TwinCase &c, TwinRng &rng, uint16_t type) {
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, type);
}

}  // namespace smoke_cases
