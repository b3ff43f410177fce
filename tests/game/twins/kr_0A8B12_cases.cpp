// Composite object from the camera: in sight or not, the list with room
// for both sprites, one or none, the z offset of either sign (0 counting
// as ahead), the camera's depth word near its wrap.
#include "tests/game/twins/scene.h"
#include "tests/game/twins/sine_cases.h"

TWIN_CASES(0A8B12, 300) {
  camera_cases::CameraWords cam = scene::object(c, rng);
  c.d[0] = (c.d[0] & 0xFFFF0000) | uint16_t(c.d[0] - cam.x);
  c.d[1] = (c.d[1] & 0xFFFF0000) | uint16_t(c.d[1] - cam.y);
  c.d[2] = (c.d[2] & 0xFFFF0000) | uint16_t(c.d[2] - cam.z);
  c.ram32(SCENE_OFFSET_Z, rng.one_in(6) ? rng.pick({0u, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu}) : rng.next());
  sine_table(c, rng);
  for (uint32_t a : {ANGLE_1, ANGLE_2}) c.ram16(a, uint16_t(rng.next()));
}
