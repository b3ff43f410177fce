// Heavy shots in flight: requests pending (sweeping), or cleared with a
// volley left (another charge, its first frame drawing no flash: either
// ending the charge at once, from difficulty 32 on, or with no shoulder
// left to flash) or none left (the pause after the volleys, its first
// frame below difficulty 60).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0437D4, 300) {
  Fields f = fields(rng, BS_VOLLEY);
  if (rng.one_in(3)) f.requests = 0;
  const bool another = int16_t(uint16_t(f.volleys - 1)) >= 0;
  Plan p;
  p.requests = f.requests;
  limbs(rng, p, VOLLEY, nullptr, f.requests == 0 && another ? HEAVY : nullptr);
  if (f.requests == 0 && another) {
    if (f.d >= 32) {
      p.requests = 0xC0;
    } else {
      for (Limb &l : p.shoulder)
        if (int16_t(l.hp) >= 0) l.wrecked = true;
    }
  } else if (f.requests == 0) {
    f.d = uint16_t(rng.below(60));
  }
  Body b = begin(c, rng, VOLLEY);
  finish(c, rng, b, VOLLEY, p, f.d);
  write(c, b, f);
}
