// The memory path of native code: address classes, the write journal and its
// undo, MMIO writes counted and held back, EEPROM busy time.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/q7_native_state.h"
#include "native/q7mem_shim.h"
#include "tests/native/bare_machine.h"

namespace {

// Every directly mapped RAM byte, work RAM and the video block back to back,
// read through the record itself rather than past the end of `wram`.
const uint8_t *ram_image(const q7_machine_t *m) {
  // The offset is taken from the whole record, so indexing on past the work RAM into the video
  // block stays inside one object. Callers may index up to RAM_IMAGE_SIZE.
  return reinterpret_cast<const uint8_t *>(m) + offsetof(q7_machine_t, wram);
}

// One byte at a bus address. The same type carries expected RAM stores, expected MMIO writes and
// journal entries; in a journal entry the value is the one the byte held before the write.
struct Byte {
  uint32_t addr;
  uint8_t value;
  bool operator==(const Byte &) const = default;
};

// What the board's devices show of MMIO writes.
struct Devices {
  uint16_t latch04;
  uint32_t ctrl0;
  uint8_t dpram10;
  uint32_t wd_armed;
  bool operator==(const Devices &) const = default;
};

// Reads the fields straight from the machine record, so taking the snapshot causes no bus access
// of its own.
Devices devices(const q7_machine_t *m) {
  return {m->port_latch04, m->ctrl[0], m->dpram[0x10], m->wd_armed};
}

// One write and its expected split. A byte that lands in ROM appears in neither list, and a write
// that straddles a boundary can put bytes in both.
struct MemCase {
  const char *what;
  uint32_t addr;
  int width;
  uint32_t value;
  std::vector<Byte> ram;   // RAM bytes stored, in write order
  std::vector<Byte> mmio;  // MMIO byte writes, in order
  Devices after;           // devices after the MMIO writes reached the bus
};

const Devices IDLE{0, 0, 0, 0};

// Multi-byte writes are split big-endian, high byte at the lowest address, and each byte is
// classified on its own. The word 0xABCD at 0x1FFFFF loses 0xAB to ROM and sends 0xCD to 0x200000
// as MMIO. The control register is a 32-bit value, so 0x12 at its second byte, 0x660001, reads
// back as 0x00120000.
const MemCase CASES[] = {
    {"ROM byte", 0x000123, 1, 0x77, {}, {}, IDLE},
    {"ROM image above 24 bits", 0xFF000123, 1, 0x77, {}, {}, IDLE},
    {"work RAM", 0x400010, 1, 0x77, {{0x400010, 0x77}}, {}, IDLE},
    {"work RAM second image", 0x420010, 1, 0x77, {{0x420010, 0x77}}, {}, IDLE},
    {"bits 24-31 masked off", 0xFF400010, 1, 0x77, {{0x400010, 0x77}}, {}, IDLE},
    {"word across the ROM end", 0x1FFFFF, 2, 0xABCD, {}, {{0x200000, 0xCD}}, IDLE},
    {"long to the ports",
     0x4A0004,
     4,
     0x12345678,
     {},
     {{0x4A0004, 0x12}, {0x4A0005, 0x34}, {0x4A0006, 0x56}, {0x4A0007, 0x78}},
     {0x1234, 0, 0, 0}},
    {"word across work RAM and palette",
     0x43FFFF,
     2,
     0xABCD,
     {{0x43FFFF, 0xAB}, {0x440000, 0xCD}},
     {},
     IDLE},
    {"word across the palette end", 0x447FFF, 2, 0xABCD, {{0x447FFF, 0xAB}}, {{0x448000, 0xCD}}, IDLE},
    {"long into text RAM",
     0x61C010,
     4,
     0x01020304,
     {{0x61C010, 1}, {0x61C011, 2}, {0x61C012, 3}, {0x61C013, 4}},
     {},
     IDLE},
    {"word across the pivot end", 0x63FFFF, 2, 0xABCD, {{0x63FFFF, 0xAB}}, {{0x640000, 0xCD}}, IDLE},
    {"control register byte", 0x660001, 1, 0x12, {}, {{0x660001, 0x12}}, {0, 0x00120000, 0, 0}},
    {"shared RAM", 0xC00010, 1, 0x99, {}, {{0xC00010, 0x99}}, {0, 0, 0x99, 0}},
    {"watchdog kick", 0x4A0000, 1, 0, {}, {{0x4A0000, 0}}, {0, 0, 0, 1}},
};

// The modes differ in two globals: jactive is set in both call modes and turns the journal on;
// suppress_mmio is set in the verified run alone and holds MMIO writes back from the board.
enum class Mode { outside_call, native_call, verified_run };

std::vector<Byte> as_bytes(const tvn::tvn_byte_list &l) {
  std::vector<Byte> v;
  for (size_t i = 0; i < l.n; i++) v.push_back({l.items[i].addr, l.items[i].value});
  return v;
}

void write(const MemCase &c) {
  q7mem_t *fm = tvn_native_fm();
  if (c.width == 1) wr8(fm, c.addr, uint8_t(c.value));
  if (c.width == 2) wr16(fm, c.addr, uint16_t(c.value));
  if (c.width == 4) wr32(fm, c.addr, c.value);
}

class MemoryPath : public ::testing::TestWithParam<Mode> {
 protected:
  // The flags are globals shared by the whole test program; one left set would journal or hold
  // back the writes of later tests.
  void TearDown() override { tvn::jactive = tvn::suppress_mmio = 0; }
};

TEST_P(MemoryPath, ClassifiesEachByteOfAWrite) {
  const Mode mode = GetParam();
  for (const MemCase &c : CASES) {
    SCOPED_TRACE(c.what);
    BareMachine fresh;
    q7_machine_t *m = fresh.m();
    // The full image and the old value of each target byte must be taken before the write. The
    // image later shows stray stores, the old values are what the journal should contain, in write
    // order.
    std::vector<uint8_t> before(ram_image(m), ram_image(m) + tvn::RAM_IMAGE_SIZE);
    std::vector<Byte> old;
    for (const Byte &r : c.ram) old.push_back({r.addr, *q7_ram_ptr(m, r.addr)});

    tvn::jbuf.n = tvn::nmmio.n = 0;
    tvn::jmmio = 0;
    tvn::jactive = mode != Mode::outside_call;
    tvn::suppress_mmio = mode == Mode::verified_run;
    write(c);
    // Cleared before checking, so that nothing the checks do is journalled or held.
    tvn::jactive = tvn::suppress_mmio = 0;

    for (const Byte &r : c.ram) EXPECT_EQ(*q7_ram_ptr(m, r.addr), r.value) << std::hex << r.addr;
    size_t changed = 0;
    // Counts differences over the whole image, so a store to a wrong address fails even if the
    // expected bytes are right. This needs case values that differ from what a fresh machine holds
    // there; an unchanged byte would not be counted.
    for (size_t k = 0; k < before.size(); k++) changed += ram_image(m)[k] != before[k];
    EXPECT_EQ(changed, c.ram.size()) << "RAM bytes changed";

    const bool in_call = mode != Mode::outside_call;
    EXPECT_EQ(as_bytes(tvn::jbuf), in_call ? old : std::vector<Byte>{});
    // MMIO bytes are counted in both call modes, whether or not they reach the board. Their values
    // are listed in nmmio just for the verified run, where the devices must still look idle.
    EXPECT_EQ(tvn::jmmio, in_call ? int(c.mmio.size()) : 0);
    const bool held = mode == Mode::verified_run;
    EXPECT_EQ(as_bytes(tvn::nmmio), held ? c.mmio : std::vector<Byte>{});
    EXPECT_EQ(devices(m), held ? IDLE : c.after);
  }
}

std::string mode_name(const ::testing::TestParamInfo<Mode> &p) {
  static const char *const names[] = {"OutsideACall", "NativeCall", "VerifiedRun"};
  // Indexed by the enum's value, so the names must stay in the order of Mode.
  return names[int(p.param)];
}

INSTANTIATE_TEST_SUITE_P(Modes, MemoryPath,
                         ::testing::Values(Mode::outside_call, Mode::native_call, Mode::verified_run),
                         mode_name);

TEST(Journal, UndoRestoresEveryByteNewestFirst) {
  BareMachine b;
  q7_machine_t *m = b.m();
  q7mem_t *fm = tvn_native_fm();
  std::vector<uint8_t> before(ram_image(m), ram_image(m) + tvn::RAM_IMAGE_SIZE);

  tvn::jbuf.n = 0;
  tvn::jactive = 1;
  // The journal holds the original value, then 0x11, then 0x22 for this address. Undoing oldest
  // first would end on 0x22; newest first ends on the original.
  for (uint8_t v : {0x11, 0x22, 0x33}) wr8(fm, 0x400100, v);  // one byte, three times
  wr32(fm, 0x420200, 0xDEADBEEF);                              // through the second image
  wr16(fm, 0x61C000, 0x1234);
  wr8(fm, 0x4A0004, 0x56);  // MMIO: stays
  tvn::jactive = 0;
  // 3 single bytes, 4 from the long and 2 from the word make 9. The port write adds no entry,
  // which is why its effect survives the undo below.
  EXPECT_EQ(tvn::jbuf.n, 9u);

  tvn::journal_undo();
  EXPECT_EQ(tvn::jbuf.n, 0u);
  EXPECT_EQ(std::memcmp(ram_image(m), before.data(), before.size()), 0);
  EXPECT_EQ(m->port_latch04 >> 8, 0x56);
}

TEST(Journal, KeepsEveryEntryWhenItGrows) {
  BareMachine b;
  q7_machine_t *m = b.m();
  std::vector<uint8_t> before(m->wram, m->wram + 0x20000);
  tvn::jbuf.n = 0;
  tvn::jactive = 1;
  // Fills one whole image of work RAM, a byte per call, for 0x20000 entries. An entry lost or
  // damaged while the list grows would leave a byte unrestored.
  for (uint32_t k = 0; k < 0x20000; k++) wr8(tvn_native_fm(), 0x400000 + k, 0);
  tvn::jactive = 0;
  EXPECT_EQ(tvn::jbuf.n, 0x20000u);
  tvn::journal_undo();
  EXPECT_EQ(std::memcmp(ram_image(m), before.data(), before.size()), 0);
}

TEST(Reads, AreBigEndianByteReadsOfTheBus) {
  BareMachine b;
  q7_machine_t *m = b.m();
  q7mem_t *fm = tvn_native_fm();
  // Work RAM repeats every 0x20000 bytes, so 0x43FFFE is offset 0x3FFFE, which wraps to 0x1FFFE.
  // The next address after 0x43FFFF is the first palette byte.
  m->wram[0x1FFFE] = 0x12;
  m->wram[0x1FFFF] = 0x34;
  m->pal[0] = 0x56;
  m->pal[1] = 0x78;
  EXPECT_EQ(rd32(fm, 0x43FFFE), 0x12345678u);  // straddles work RAM and palette
  EXPECT_EQ(rd16(fm, 0xFF43FFFF), 0x3456);      // bits 24-31 ignored
  EXPECT_EQ(rd8(fm, 0x000010), 0xEE);           // ROM
  m->port_latch04 = 0xA55A;
  EXPECT_EQ(rd16(fm, 0x4A0004), 0xA55A);  // ports come from the board
  tvn::jbuf.n = 0;
  tvn::jactive = 1;
  rd32(fm, 0x400000);
  tvn::jactive = 0;
  EXPECT_EQ(tvn::jbuf.n, 0u) << "reads are not journalled";
}

TEST(EepromAdvance, StandsStillDuringAVerifiedRun) {
  BareMachine b;
  q7_machine_t *m = b.m();
  q7mem_t *fm = tvn_native_fm();
  m->eeprom.busy_ns = 5000;
  tvn::suppress_mmio = 1;
  // While MMIO is held back the call returns 1 and leaves the busy time at 5000. With the flag
  // clear the same step of 1000 brings it to 4000, which is also the return value.
  EXPECT_EQ(q7_eeprom_advance(fm->slot[6], 1000), 1u);
  tvn::suppress_mmio = 0;
  EXPECT_EQ(m->eeprom.busy_ns, 5000u);
  EXPECT_EQ(q7_eeprom_advance(fm->slot[6], 1000), 4000u);
  EXPECT_EQ(m->eeprom.busy_ns, 4000u);
}

TEST(BoardHandle, SetsOnlyTheDummySharedRamAndEeprom) {
  q7mem_t *fm = tvn_native_fm();
  // Slots 2 and 6 alone are non-null; the test then reads the first 160 bytes behind slot 6 and
  // expects zeros.
  for (int s = 0; s < 8; s++) EXPECT_EQ(fm->slot[s] != nullptr, s == 2 || s == 6) << s;
  const uint8_t *eep = static_cast<const uint8_t *>(fm->slot[6]);
  for (int i = 0; i < 160; i++) ASSERT_EQ(eep[i], 0) << i;
}

}  // namespace
