// Sprite line: end points anywhere from the start, both signs, the same
// point, differences that divide by 24 and ones that do not; the depth
// list from empty to so near full that the line is cut off.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/title.h"

TWIN_CASES(0AC706, 250) {
  depth_list::emitter(c, rng);
  uint32_t obj = 0x413C08 + 384 * rng.below(52);
  c.a[4] = obj;
  for (uint32_t at : {96u, 100u}) {
    uint32_t from = rng.next();
    int32_t span = rng.one_in(6) ? 0 : rng.one_in(3) ? 24 * rng.range(-0x100000, 0x100000) : int32_t(rng.next()) >> rng.below(8);
    c.ram32(obj + at, from);
    c.ram32(obj + at + 8, from + uint32_t(span));
  }
  for (uint32_t at = 112; at < 128; at += 4) c.ram32(obj + at, rng.next());
  for (uint32_t r = LINE_RECORDS; r < LINE_RECORDS_LAST + 12; r += 12) {
    c.rom32(r, rng.next());
    c.rom16(r + 4, depth_list::key(rng));
    for (uint32_t k = 6; k < 12; k += 2) c.rom16(r + k, uint16_t(rng.next()));
  }
}
