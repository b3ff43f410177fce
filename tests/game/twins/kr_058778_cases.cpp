// Three-box damage without shot damage (the game's own code applies any):
// either box set, the shots' entries around one of the boxes with damage
// words of credit bits only, or with damage while no player is targetable;
// the players' bodies touching, just missing or away from any box.
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/large_enemy.h"

TWIN_CASES(058778, 300) {
  c.a[4] = 0x413008 + 768 * rng.below(4);
  uint32_t at = c.a[4];
  bool second = rng.one_in(2);
  c.ram8(at + LE_BOX_SET, second ? uint8_t(rng.range(1, 255)) : 0);
  int32_t x = rng.range(-0x200000, 0x200000), y = rng.range(-0x200000, 0x200000);
  c.ram32(at + 8, uint32_t(x));
  c.ram32(at + 12, uint32_t(y));
  hitbox_cases::Box boxes[2][3];
  for (uint32_t s = 0; s < 2; s++)
    for (uint32_t i = 0; i < 3; i++) {
      int32_t cx = rng.range(-0x6000, 0x6000), cy = rng.range(-0x6000, 0x6000);
      int32_t w = rng.one_in(8) ? 0 : rng.range(0, 0x2000), h = rng.one_in(8) ? 0 : rng.range(0, 0x2000);
      int32_t b[4] = {cx - w, cx + w, cy - h, cy + h};
      for (uint32_t k = 0; k < 4; k++) {
        c.rom32((s ? LE_BOXES_1 : LE_BOXES_0) + 16 * i + 4 * k, uint32_t(b[k]));
        boxes[s][i].b[k] = (k < 2 ? x : y) + b[k];
      }
    }
  const hitbox_cases::Box &near = boxes[second][rng.below(3)];
  hitbox_cases::table(c, rng, near);
  bool harmless = !rng.one_in(4);
  if (harmless)
    for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
      c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, uint16_t(rng.below(4) << 14));
  c.ram8(PLAYERS_TARGETABLE, harmless ? uint8_t(rng.one_in(6) ? rng.next() : rng.below(4)) : 0);
  hitbox_cases::player_boxes(c, rng, rng.one_in(3) ? boxes[second][2] : boxes[second][rng.below(3)], PLAYER_BODY_BOX);
}
