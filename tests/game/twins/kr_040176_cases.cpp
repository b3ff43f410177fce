// The brake: the heading reaching the course byte this frame or not; on
// arrival no alert and the fighter high enough on the screen (screen y
// below 64: the weave's entry is the interpreter's); an alert is kept
// while it still turns. The fighter stays on the screen.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040176, 300) {
  fighter_cases::fighter(c, rng, 0x8100, true);
  uint32_t a4 = c.a[4];
  fighter_cases::heading_toward_course(c, rng);
  static constexpr int16_t ROWS[] = {63, 62, -100, 0};
  c.ram16(a4 + OBJ_SCREEN_Y, uint16_t(rng.one_in(2) ? rng.pick(ROWS) : int16_t(rng.range(-256, 63))));
  // Far from the course (over 0x500 off its byte's middle), it cannot
  // arrive in this frame: any alert.
  if (rng.one_in(4)) {
    uint16_t course = uint16_t(rng.next());
    c.ram16(a4 + SF_COURSE, course);
    uint16_t middle = uint16_t((course & 0xFF00) | 0x80);
    c.ram16(a4 + OBJ_HEADING, uint16_t(middle + (rng.one_in(2) ? 1 : -1) * rng.range(0x600, 0x7F00)));
    c.ram8(a4 + SF_ALERT, uint8_t(rng.next()));
  }
}
