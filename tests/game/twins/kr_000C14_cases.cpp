// First frame service outside the service path: switch bytes from the
// ports (the coin 1 example among them) whose coin bits show no release,
// the coin step's idle frames, coins and outputs disabled now and then,
// any output latches, the serial ring empty or not, the video refresh on
// or off, colour cycling of any state and the palette queue empty or busy.
#include "tests/game/twins/coins.h"
#include "tests/game/twins/frame_service.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/video_regs.h"

namespace {

// The ports that read as the switch byte `now`: its bits 0-3 in bits 4-7
// of 0x4A0001, bits 4-6 in bits 1-3 of 0x4A0002 and bit 7 in its bit 0.
void switch_ports(TwinCase &c, TwinRng &rng, uint8_t now) {
  c.in_system = uint8_t((now & 0x0F) << 4 | (rng.next() & 0x0F));
  uint8_t b = uint8_t((now >> 4 & 7) << 1 | now >> 7 | (rng.next() & 0xF0));
  c.in_buttons = uint16_t(b << 8 | (rng.next() & 0xFF));
}

}  // namespace

TWIN_CASES(000C14, 300) {
  coin::idle_step(c, rng);
  coin::SwitchWords w = coin::unreleased_switches(rng);
  if (rng.one_in(8)) {
    // 0x4A0001 = 0xEF and 0x4A0002 = 0xFF: the switch byte 0xFE.
    w.now = 0xFE;
    w.before |= 0x0012;
    c.in_system = 0xEF;
    c.in_buttons = uint16_t(0xFF00 | rng.below(256));
  } else {
    switch_ports(c, rng, uint8_t(w.now));
  }
  c.ram16(SWITCH_WORD, w.before);
  // The service input down only in service mode.
  bool service_down = !(w.now & 0x80);
  c.ram8(SERVICE_MODE, uint8_t(service_down || rng.one_in(4) ? 0x80 | rng.next() : rng.below(0x80)));
  c.latch04 = uint16_t(rng.next());
  c.latch14 = uint16_t(rng.next());
  serial::shadow(c, rng);
  serial::ring(c, rng, serial::waiting(rng));
  c.ram8(VIDEO_UPDATE_ENABLE, video::switch_byte(rng));
  video::registers_case(c, rng);
  palette::tables(c, rng);
  for (uint32_t at = CYCLE_DATA; at < CYCLE_DATA_END; at += 2) c.rom16(at, palette::word(rng));
  for (uint32_t at = CYCLE_STOP; at <= CYCLE_WINDOW; at++) c.ram8(at, uint8_t(rng.next()));
  c.ram8(PALETTE_QUEUE_BUSY, video::switch_byte(rng));
  c.ram32(PALETTE_QUEUE_PTR, PALETTE_QUEUE);
}
