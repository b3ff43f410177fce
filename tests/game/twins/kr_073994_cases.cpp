// Breaking piece: any slot of the record; the sound of code 49 a voice
// start (busy or idle voice, any ring offset) that plays, is muted or lies
// above the highest code, the sound gate open; the burst's pool full or
// not in either search direction; part 3 in depth or on the plane, its
// piece's sprite projected with room in the depth list or not.
#include "tests/game/twins/scripted.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/sound.h"

TWIN_CASES(073994, 300) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  scripted::slots(c, rng, rec);
  c.a[3] = scripted::slot(rec, rng.below(SC_SLOT_COUNT));

  sound::gate(c, rng, true);
  sound::ring_index(c, rng);
  sound::play_path(c, rng, SC_BREAK_SOUND);
  sound::voices_busy(c, rng, 4);
  sound::voice_entry_of_kind_2(c, rng, SC_BREAK_SOUND);

  pools::allocation(c, rng, pools::EFFECT_POOL, SC_BREAK_EFFECT);
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, OBJ_VEL_Z}) c.ram32(rec + off, rng.next());

  const uint32_t camera = depth_list::emitter(c, rng);
  const uint32_t p3 = scripted::part(rec, 3);
  const uint32_t z = rng.one_in(4) ? uint32_t(rng.range(-10, 0)) : depth_list::depth(rng);
  c.ram32(p3 + SC_P_Z, z);
  const int16_t d = depth_list::divisor(z + 10);
  depth_list::zoom_bytes(c, rng, d);
  c.ram32(p3 + SC_P_X, camera + depth_list::dividend(rng, d) + 10);
  c.ram32(p3 + SC_P_Y, depth_list::dividend(rng, d) - 142);
  c.ram16(p3 + SC_P_FRAME, uint16_t(rng.next()));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
}
