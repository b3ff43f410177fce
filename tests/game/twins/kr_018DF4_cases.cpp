// Its frame: camera_dy at, below and above 192 (400 eases to 218), no
// band due after the update.
#include "tests/game/twins/programs_cases.h"

namespace {

int32_t eased(int32_t dy) { return dy > 192 ? (dy >> 3) + 168 : dy; }

}  // namespace

TWIN_CASES(018DF4, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::STREAMER_COPY, 0, eased, false});
}
