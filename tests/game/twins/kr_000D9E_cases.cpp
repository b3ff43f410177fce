// Video registers while the update is enabled, or nothing when it is not.
#include "tests/game/twins/video_regs.h"

TWIN_CASES(000D9E, 200) {
  c.ram8(VIDEO_UPDATE_ENABLE, rng.one_in(3) ? 0 : uint8_t(1 + rng.below(255)));
  video::registers_case(c, rng);
}
