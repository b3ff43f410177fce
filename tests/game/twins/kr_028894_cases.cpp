// The break-up: spreads from 0 up to the last frames (245 still draws at
// 255, 246 reaches 256 and frees the carrier), both frame parities, list C
// in every state and the carrier anywhere around the camera.
#include "tests/game/twins/carrier.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(028894, 300) {
  emitter_cases::list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
  uint32_t camera = rng.one_in(2) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  c.ram16(FRAME_PARITY, uint16_t(rng.below(2)));
  constexpr uint32_t CARRIER = 0x404000 + 0x40 * 3;
  c.a[4] = CARRIER;
  c.ram16(CARRIER + OBJECT_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  static constexpr uint16_t SPREADS[] = {0, 18, 244, 245, 246, 250, 255};
  c.ram16(CARRIER + CARRIER_SPREAD, rng.one_in(3) ? rng.pick(SPREADS) : uint16_t(rng.below(256)));
  c.ram16(CARRIER + CARRIER_ANIMATION, uint16_t(rng.one_in(2) ? rng.below(8) : rng.next()));
  c.ram32(CARRIER + POS_X, camera + emitter_cases::distance(rng));
  c.ram32(CARRIER + POS_Y, emitter_cases::distance(rng));
  c.ram32(CARRIER + VEL_Y, uint32_t(rng.range(-0x1000, 0x1000)));
}
