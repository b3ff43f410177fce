// The main CPU's memory map, through the interpreter's memory callbacks, the
// byte bus of the native layer and instructions the main CPU runs (its
// direct pages where they map the bytes): one table of (access) -> effect.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/q7.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "tests/board/board_driver.h"
#include "tools/testrom/testrom.h"

namespace {

using Machine = q7_machine_t;

// Writes the write observer saw, in order.
std::vector<std::pair<uint32_t, uint8_t>> observed;
// Put in as the write hook by the rows that care about it. run_case empties the list before each
// row, so a check sees the bytes of one access only.
void observe(uint32_t a, uint8_t v) { observed.emplace_back(a, v); }

// Sound reset line changes, as (context, level).
std::vector<std::pair<void *, int>> resets;
// Keeps the context as well as the level, so that a row can show the callback is handed sound_ctx.
void record_reset(void *ctx, int level) { resets.emplace_back(ctx, level); }

// One row of the table. arrange prepares the record, one access of width bytes is made at addr,
// and check compares the record before and after. Each row is run by all three paths, so its
// expectations must hold whether the access arrives whole or byte by byte.
struct MapCase {
  const char *name;
  std::function<void(Machine &)> arrange;
  char access;  // 'r' read, 'w' write
  int width;    // bytes
  uint32_t addr;
  uint32_t value;  // read: the value expected; write: the value written
  // After the access, with the record as it was just before it.
  std::function<void(const Machine &before, const Machine &after)> check;
};

void nothing(Machine &) {}
void no_check(const Machine &, const Machine &) {}

// The access left the whole record as it was.
void unchanged(const Machine &before, const Machine &after) {
  // The comparison takes in counters and latches too, so even a counted unmapped read would fail
  // it. What arrange did is already in the earlier copy.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof(Machine)), 0) << "the record changed";
}

// Spells out a wide write as the hook sees it, one entry per byte at rising addresses: 0x640000
// with {0xC3, 0xD4} gives C3 at 0x640000 and D4 at 0x640001.
std::vector<std::pair<uint32_t, uint8_t>> bytes_at(uint32_t a, std::vector<uint8_t> v) {
  std::vector<std::pair<uint32_t, uint8_t>> out;
  for (uint8_t b : v) out.emplace_back(a++, b);
  return out;
}

// Values are big-endian, and the array indexes in the checks are the address less the start of its
// area: 0x61C010 is text[0x10]. Rows may stand in any order as far as the record goes, since each
// starts from a fresh copy of it.
const MapCase kMap[] = {
    // ROM
    {"RomLongIsTheStackPointerVector", nothing, 'r', 4, 0x000000, TR_STACK_TOP, no_check},
    {"RomWriteIsDroppedUnobserved",
     [](Machine &m) { m.mmio_write_hook = observe; }, 'w', 1, 0x100000, 0xAB,
     [](const Machine &b, const Machine &a) {
       // ROM starts at address 0, so the address is also the index into its data.
       EXPECT_EQ(a.regions[0].data[0x100000], b.regions[0].data[0x100000]);
       EXPECT_TRUE(observed.empty());
     }},
    // Work RAM and its mirror
    {"WorkRamMirrorRead", [](Machine &m) { m.wram[0x1FFFF] = 0x5A; }, 'r', 1, 0x43FFFF, 0x5A, no_check},
    {"WorkRamRead", [](Machine &m) { m.wram[0x1FFFF] = 0x5A; }, 'r', 1, 0x41FFFF, 0x5A, no_check},
    {"WorkRamMirrorWrite", nothing, 'w', 2, 0x420010, 0x1234,
     [](const Machine &, const Machine &a) {
       // The 128 KB of work RAM repeat from 0x420000, so 0x420010 lands on index 0x10, high byte
       // first.
       EXPECT_EQ(a.wram[0x10], 0x12);
       EXPECT_EQ(a.wram[0x11], 0x34);
     }},
    {"AddressesAre24Bit", [](Machine &m) { m.wram[0] = 0x77; }, 'r', 1, 0xFF400000, 0x77, no_check},
    {"RamWritesAreNotObserved", [](Machine &m) { m.mmio_write_hook = observe; }, 'w', 4, 0x400000, 1,
     [](const Machine &, const Machine &) { EXPECT_TRUE(observed.empty()); }},
    // Palette and the video RAM array
    {"PaletteLastByte", nothing, 'w', 1, 0x447FFF, 0x9C,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.pal[0x7FFF], 0x9C); }},
    {"PaletteEndsAt447FFF", nothing, 'r', 1, 0x448000, 0, no_check},
    {"SpriteRam", nothing, 'w', 1, 0x600000, 0x91,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.spr[0], 0x91); }},
    {"PlayfieldRam", nothing, 'w', 1, 0x610001, 0x92,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.pf[1], 0x92); }},
    {"TextRam", nothing, 'w', 1, 0x61C010, 0x93,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.text[0x10], 0x93); }},
    {"CharacterRam", nothing, 'w', 1, 0x61FFFF, 0x94,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.chr[0x1FFF], 0x94); }},
    {"LineRam", nothing, 'w', 1, 0x620002, 0x95,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.line[2], 0x95); }},
    {"PivotRamRead", [](Machine &m) { m.pivot[0xFFFF] = 0x96; }, 'r', 1, 0x63FFFF, 0x96, no_check},
    // Accesses across the end of a 4 KB page, of RAM and of a region
    {"WordAcrossWorkRamPages",
     [](Machine &m) {
       // Index 0xFFF is the last byte of one 4 KB page and 0x1000 the first of the next, so the
       // word cannot be fetched from a single page.
       m.wram[0xFFF] = 0xAB;
       m.wram[0x1000] = 0xCD;
     },
     'r', 2, 0x400FFF, 0xABCD, no_check},
    {"LongReadAcrossThePaletteEnd",
     [](Machine &m) {
       // The last two palette bytes fill the upper half of the long. The two addresses after them
       // are unmapped, read as 0 and count one each.
       m.pal[0x7FFE] = 0x12;
       m.pal[0x7FFF] = 0x34;
     },
     'r', 4, 0x447FFE, 0x12340000,
     [](const Machine &b, const Machine &a) { EXPECT_EQ(a.unmapped_reads, b.unmapped_reads + 2); }},
    {"WordReadAcrossTheRomEnd", [](Machine &m) { m.regions[0].data[0x1FFFFF] = 0x5C; }, 'r', 2, 0x1FFFFF,
     0x5C00,
     [](const Machine &b, const Machine &a) { EXPECT_EQ(a.unmapped_reads, b.unmapped_reads + 1); }},
    {"LongWriteAcrossTheVideoRamEnd", [](Machine &m) { m.mmio_write_hook = observe; }, 'w', 4, 0x63FFFE,
     0xA1B2C3D4,
     [](const Machine &, const Machine &a) {
       // The long is split at the end of the array: A1 and B2 are stored unseen by the hook, while
       // C3 and D4 fall on unmapped addresses and are observed.
       EXPECT_EQ(a.pivot[0xFFFE], 0xA1);
       EXPECT_EQ(a.pivot[0xFFFF], 0xB2);
       EXPECT_EQ(observed, bytes_at(0x640000, {0xC3, 0xD4}));
     }},
    // System byte, buttons, directions
    {"SystemWordHasTheSystemByteTwiceWithBits2And3Set",
     [](Machine &m) { m.in_system = 0x30; }, 'r', 2, 0x4A0000, 0x3D3D, no_check},
    {"SystemBit0IsEepromDataOut",
     [](Machine &m) {
       // Bit 0 is set here but has to come from the EEPROM, which answers 0 while busy. 0x31
       // without bit 0 and with bits 2 and 3 set is 0x3C.
       m.in_system = 0x31;
       m.eeprom.state = 1;  // selected and busy: data-out low
       m.eeprom.busy_ns = 5;
     },
     'r', 1, 0x4A0001, 0x3C, no_check},
    {"SystemLongEndsWithTheButtons",
     [](Machine &m) {
       // The idle EEPROM drives bit 0 high, so 0xFE reads as 0xFF in both system bytes; the
       // buttons follow as the low word.
       m.in_system = 0xFE;
       m.in_buttons = 0xA55A;
     },
     'r', 4, 0x4A0000, 0xFFFFA55A, no_check},
    {"DirectionsLowByteOnly", [](Machine &m) { m.in_dirs = 0x1234; }, 'r', 2, 0x4A0006, 0xFF34, no_check},
    {"Latch04ReadsBack", [](Machine &m) { m.port_latch04 = 0xBEEF; }, 'r', 2, 0x4A0004, 0xBEEF, no_check},
    {"Latch14ReadsBack", [](Machine &m) { m.port_latch14 = 0xCAFE; }, 'r', 4, 0x4A0014, 0xCAFEFFFF,
     no_check},
    {"Groups2And3", nothing, 'r', 4, 0x4A000C, 0xFFFF0000, no_check},
    {"Group4", nothing, 'r', 4, 0x4A0010, 0xFFFFFFFF, no_check},
    {"Group7", nothing, 'r', 4, 0x4A001C, 0xFFFFFFFF, no_check},
    {"PortsEndAt4A001F", nothing, 'r', 1, 0x4A0020, 0, no_check},
    // Port writes
    {"ButtonsByteWriteKicksTheWatchdog", nothing, 'w', 1, 0x4A0002, 0,
     [](const Machine &, const Machine &a) {
       // The write itself is the kick, whatever the byte: a zero arms the watchdog and loads the
       // full count.
       EXPECT_EQ(a.wd_armed, 1u);
       EXPECT_EQ(a.wd_count, 48'000'000);
     }},
    {"WordWriteToALatchIsTwoByteWritesHighFirst", [](Machine &m) { m.mmio_write_hook = observe; }, 'w',
     2, 0x4A0004, 0xBEEF,
     [](const Machine &, const Machine &a) {
       EXPECT_EQ(a.port_latch04, 0xBEEF);
       EXPECT_EQ(observed, bytes_at(0x4A0004, {0xBE, 0xEF}));
     }},
    {"Latch14Write", nothing, 'w', 2, 0x4A0014, 0xCAFE,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.port_latch14, 0xCAFE); }},
    {"DirectionsWriteChangesNothing", nothing, 'w', 1, 0x4A0006, 0x00, unchanged},
    {"Latch04BytesTwoAndThreeAreNotLatched", nothing, 'w', 2, 0x4A0006, 0x1234, unchanged},
    {"EepromPinsByWordWrite", nothing, 'w', 2, 0x4A0012, 0x0010,
     [](const Machine &, const Machine &a) {
       // The word goes out as 0x00 and then 0x10, and it is the 0x10 that stays on the pins and
       // selects the chip.
       EXPECT_EQ(a.eeprom.pins, 0x10);
       EXPECT_EQ(a.eeprom.state, 1) << "selected";
     }},
    {"ObservedPortWriteStillKicks", [](Machine &m) { m.mmio_write_hook = observe; }, 'w', 1, 0x4A0000,
     0x5E,
     [](const Machine &, const Machine &a) {
       // The hook only watches; the port still acts on the byte.
       EXPECT_EQ(observed, bytes_at(0x4A0000, {0x5E}));
       EXPECT_EQ(a.wd_armed, 1u);
     }},
    {"Latch4C0000Ignored", nothing, 'w', 4, 0x4C0000, 0xFFFFFFFF, unchanged},
    {"UnmappedWriteIsObservedAndIgnored", [](Machine &m) { m.mmio_write_hook = observe; }, 'w', 1,
     0x800000, 0x42, [](const Machine &, const Machine &) {
       EXPECT_EQ(observed, bytes_at(0x800000, {0x42}));
     }},
    // Video control registers: write-only, one 68k byte per 8 bits
    {"ControlByteReplacesItsBitsOnly", [](Machine &m) { m.ctrl[0] = 0xAABBCCDD; }, 'w', 1, 0x660001,
     0x12, [](const Machine &, const Machine &a) { EXPECT_EQ(a.ctrl[0], 0xAA12CCDDu); }},
    {"ControlLong", nothing, 'w', 4, 0x66001C, 0x01020304,
     [](const Machine &, const Machine &a) { EXPECT_EQ(a.ctrl[7], 0x01020304u); }},
    {"ControlReadIsUnmapped", [](Machine &m) { m.ctrl[0] = 0xFFFFFFFF; }, 'r', 1, 0x660000, 0,
     [](const Machine &b, const Machine &a) { EXPECT_EQ(a.unmapped_reads, b.unmapped_reads + 1); }},
    // Shared RAM and the sound reset line
    {"SharedRamLongMostSignificantFirst", nothing, 'w', 4, 0xC00000, 0x11223344,
     [](const Machine &, const Machine &a) {
       // Byte i of the sound board's RAM should be 0x11, 0x22, 0x33, 0x44 for i from 0 to 3.
       for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(en_dpram_read8(a.sound, i), 0x11 * (i + 1)) << i;
     }},
    {"SharedRamReadsTheSoundBoard", [](Machine &m) { en_dpram_write8(m.sound, 0x7FF, 0x3C); }, 'r', 1,
     0xC007FF, 0x3C, no_check},
    {"LocalSharedRamWithoutCallbacks",
     [](Machine &m) {
       // Without callbacks the record's own dpram array takes the byte, and the sound board's RAM
       // must not receive it.
       m.dpram_read = nullptr;
       m.dpram_write = nullptr;
     },
     'w', 1, 0xC007FF, 0x5C,
     [](const Machine &, const Machine &a) {
       EXPECT_EQ(a.dpram[0x7FF], 0x5C);
       EXPECT_NE(en_dpram_read8(a.sound, 0x7FF), 0x5Cu);
     }},
    {"SharedRamEndsAtC007FF", nothing, 'r', 1, 0xC00800, 0, no_check},
    {"SoundResetRelease", [](Machine &m) { m.sound_reset = record_reset; }, 'w', 1, 0xC80003, 0x00,
     [](const Machine &, const Machine &a) {
       // The address picks the level: this group of bytes passes 0 to the callback, the one at
       // 0xC80100 passes 1.
       EXPECT_EQ(resets, (std::vector<std::pair<void *, int>>{{a.sound_ctx, 0}}));
     }},
    {"SoundResetAssert", [](Machine &m) { m.sound_reset = record_reset; }, 'w', 1, 0xC80100, 0xFF,
     [](const Machine &, const Machine &a) {
       EXPECT_EQ(resets, (std::vector<std::pair<void *, int>>{{a.sound_ctx, 1}}));
     }},
    {"SoundResetRangeIsFourBytes", [](Machine &m) { m.sound_reset = record_reset; }, 'w', 1, 0xC80104,
     0xFF, [](const Machine &, const Machine &) { EXPECT_TRUE(resets.empty()); }},
};

class MemoryMapTest : public ::testing::TestWithParam<MapCase> {
 protected:
  // One board for the whole table; each case starts from the record as
  // q7_init left it.
  static void SetUpTestSuite() {
    // Building a board means loading the ROM set, so it is done once for the suite and not for
    // each row.
    board_ = new TestBoard();
    ASSERT_TRUE(board_->ok()) << board_->error();
    fresh_ = new Machine;
    // A copy of the bytes, so pointers in it still lead to what board_ owns.
    std::memcpy(fresh_, board_->m(), sizeof(Machine));
  }
  static void TearDownTestSuite() {
    // Deleted as plain memory without q7_free, because the board it was copied from frees what the
    // two records share.
    delete fresh_;
    delete board_;
  }
  // When the board could not be built, fresh_ is still null; stopping here keeps run_case from
  // copying out of it.
  void SetUp() override { ASSERT_TRUE(board_->ok()); }

  // The three ways into the memory map: the interpreter's callbacks at the full width, the native
  // layer's bus one byte at a time, and an instruction executed by the main CPU.
  enum class Path { callbacks, bus, cpu };

  // Where the CPU path puts its one instruction: in work RAM, clear of the
  // bytes the cases touch.
  static constexpr uint32_t kProgram = 0x1F000;

  // MOVE.<width> (A0),D0 or MOVE.<width> D0,(A0), run on the main CPU.
  static void put_move(Machine &m, char access, int width) {
    // MOVE has its size in bits 13..12: 01 for a byte, 11 for a word, 10 for a long. 0x0010 makes
    // (A0) the source and 0x0080 makes it the destination, so a word read is 0x3010 and a long
    // write 0x2080.
    const uint16_t size = width == 1 ? 0x1000 : width == 2 ? 0x3000 : 0x2000;
    const uint16_t op = size | (access == 'r' ? 0x0010 : 0x0080);
    m.wram[kProgram] = uint8_t(op >> 8);
    m.wram[kProgram + 1] = uint8_t(op);
  }
  static uint32_t run_move(uint32_t a, uint32_t d0) {
    m68k_set_reg(M68K_REG_PC, 0x400000 + kProgram);
    m68k_set_reg(M68K_REG_A0, a);
    m68k_set_reg(M68K_REG_D0, d0);
    // A budget of one cycle is used up by the first instruction. The program counter check below
    // proves that just this two-byte MOVE ran and that no exception took the CPU elsewhere.
    m68k_execute(1);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_PC), 0x400000 + kProgram + 2);
    return m68k_get_reg(nullptr, M68K_REG_D0);
  }

  static uint32_t read(Path path, int width, uint32_t a) {
    if (path == Path::bus) {
      uint32_t v = 0;
      // Gathers the bytes highest first, as the 68000 orders them.
      for (int i = 0; i < width; i++) v = v << 8 | q7_bus_rd8(board_->m(), a + i);
      return v;
    }
    // A byte or word MOVE changes only the low part of D0, so the result is masked to the width:
    // 0xFFFF for two bytes. Four bytes need their own case because shifting a 32-bit 1 by 32 is
    // undefined.
    if (path == Path::cpu) return run_move(a, 0) & (width == 4 ? 0xFFFFFFFFu : (1u << 8 * width) - 1);
    return width == 1 ? m68k_read_memory_8(a) : width == 2 ? m68k_read_memory_16(a) : m68k_read_memory_32(a);
  }
  static void write(Path path, int width, uint32_t a, uint32_t v) {
    if (path == Path::bus) {
      // Sends the highest byte first. For the long 0xA1B2C3D4, i = 1 shifts by 16 and leaves
      // 0xA1B2, whose low byte B2 belongs at a + 1.
      for (int i = 0; i < width; i++) q7_bus_wr8(board_->m(), a + i, v >> (8 * (width - 1 - i)));
    } else if (path == Path::cpu) {
      run_move(a, v);
    } else if (width == 1) {
      m68k_write_memory_8(a, v);
    } else if (width == 2) {
      m68k_write_memory_16(a, v);
    } else {
      m68k_write_memory_32(a, v);
    }
  }

  // Runs the current row by one path. The order matters: restore the record, arrange, place the
  // instruction, take the copy, make the access, check.
  void run_case(Path path) {
    const MapCase &c = GetParam();
    Machine &m = *board_->m();
    // Only the record goes back to its first state. The sound board is reached through a pointer,
    // so its shared RAM keeps what earlier rows wrote.
    std::memcpy(&m, fresh_, sizeof m);  // byte copies, so padding compares equal too
    observed.clear();
    resets.clear();
    c.arrange(m);
    // Placed before the copy is taken, or the two opcode bytes would count as a change made by the
    // access.
    if (path == Path::cpu) put_move(m, c.access, c.width);
    // On the heap, as the record holds more than 128 KB of RAM arrays.
    auto before = std::make_unique<Machine>();
    std::memcpy(before.get(), &m, sizeof m);
    if (c.access == 'r') {
      EXPECT_EQ(read(path, c.width, c.addr), c.value) << std::hex << "0x" << c.addr;
    } else {
      write(path, c.width, c.addr, c.value);
    }
    c.check(*before, m);
  }

  static TestBoard *board_;
  static Machine *fresh_;
};

TestBoard *MemoryMapTest::board_ = nullptr;
Machine *MemoryMapTest::fresh_ = nullptr;

TEST_P(MemoryMapTest, ThroughTheInterpreterCallbacks) {
  ::testing::internal::CaptureStderr();  // unmapped reads report
  run_case(Path::callbacks);
  ::testing::internal::GetCapturedStderr();
}

TEST_P(MemoryMapTest, ThroughTheNativeByteBus) {
  ::testing::internal::CaptureStderr();
  run_case(Path::bus);
  ::testing::internal::GetCapturedStderr();
}

TEST_P(MemoryMapTest, ThroughTheMainCpu) {
  ::testing::internal::CaptureStderr();
  run_case(Path::cpu);
  ::testing::internal::GetCapturedStderr();
}

// Each row gives one test per path, named after the row, so the names in the table must be unique.
INSTANTIATE_TEST_SUITE_P(Map, MemoryMapTest, ::testing::ValuesIn(kMap),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(MemoryMap, UnmappedReadsAreReportedTwentyTimes) {
  // A board of its own starts with an unused allowance of reports; reads made on a shared one
  // would already have spent part of it.
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 25; i++) EXPECT_EQ(m68k_read_memory_8(0x660000), 0u);
  std::string err = ::testing::internal::GetCapturedStderr();
  std::string want;
  for (int i = 0; i < 20; i++) want += "q7: read unmapped 660000\n";
  EXPECT_EQ(err, want);
  // The counter stops together with the reports, at 20 and not at the 25 reads made.
  EXPECT_EQ(b.m()->unmapped_reads, 20);
}

// A freed board leaves nothing for the interpreter to reach: its callbacks
// report the access instead of following a pointer to the freed record.
TEST(MemoryMap, NoBoardAfterFree) {
  // The test holds the record itself and not a TestBoard, because the memory has to outlive
  // q7_free to be poisoned and looked at.
  auto m = std::make_unique<q7_machine_t>();
  char err[256] = "";
  ASSERT_EQ(q7_init(m.get(), TVN_TEST_ROMSET, err, sizeof err), 0) << err;
  q7_run_frame(m.get());
  // The cycle count must be above 0 first, or the 0 expected after the free would prove nothing.
  ASSERT_GT(q7_cycles_now(), 0);
  q7_free(m.get());
  // Poisoned, so that a stale pointer would read these bytes.
  std::memset(m->wram, 0x5A, sizeof m->wram);
  EXPECT_EQ(q7_cycles_now(), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(m68k_read_memory_8(0x400000), 0u);
  EXPECT_EQ(m68k_read_memory_16(0x400000), 0u);
  EXPECT_EQ(m68k_read_memory_32(0x000000), 0u);
  m68k_write_memory_8(0x400001, 1);
  m68k_write_memory_16(0x400002, 2);
  m68k_write_memory_32(0x4A0000, 3);
  // Six accesses give six lines: a word or a long is reported once, at its first address, and not
  // once per byte.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "q7: access 400000 with no board\nq7: access 400000 with no board\n"
            "q7: access 000000 with no board\nq7: access 400001 with no board\n"
            "q7: access 400002 with no board\nq7: access 4A0000 with no board\n");
  // The poison is still in place, so the writes did not reach the old record either.
  EXPECT_EQ(m->wram[1], 0x5A);
  EXPECT_EQ(m->wram[2], 0x5A);
}

// Nor through the main CPU's direct pages.
TEST(MemoryMap, NoDirectPagesAfterFree) {
  auto m = std::make_unique<q7_machine_t>();
  char err[256] = "";
  ASSERT_EQ(q7_init(m.get(), TVN_TEST_ROMSET, err, sizeof err), 0) << err;
  q7_free(m.get());
  std::memset(m->wram, 0x4E, sizeof m->wram);  // run unreported, were the pages still used
  // Points the CPU at the start of work RAM, so that its very first fetch is the access under
  // test.
  m68k_set_reg(M68K_REG_PC, 0x400000);
  ::testing::internal::CaptureStderr();
  m68k_execute(1);
  // rfind with position 0 asks whether the text starts with this line. Later lines are left open,
  // as the CPU may go on to make further accesses.
  EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("q7: access 400000 with no board\n", 0), 0u);
}

TEST(MemoryMap, RamPointerCoversTheDirectlyMappedBytesOnly) {
  TestBoard b;
  ASSERT_TRUE(b.ok()) << b.error();
  q7_machine_t *m = b.m();
  struct Case {
    uint32_t addr;
    const uint8_t *want;
  };
  // The pointer follows the same folding as an access: 0x01400004 loses its top byte and gives
  // wram + 4, and 0x43FFFF is the last byte of the mirror. Ports, control registers and shared RAM
  // give null, since they have no bytes that could be used directly.
  const Case cases[] = {
      {0x000010, m->regions[0].data + 0x10},
      {0x1FFFFF, m->regions[0].data + 0x1FFFFF},
      {0x43FFFF, m->wram + 0x1FFFF},
      {0x01400004, m->wram + 4},
      {0x447FFF, m->pal + 0x7FFF},
      {0x61C010, m->text + 0x10},
      {0x63FFFF, m->pivot + 0xFFFF},
      {0x200000, nullptr},
      {0x448000, nullptr},
      {0x4A0000, nullptr},
      {0x660000, nullptr},
      {0xC00000, nullptr},
  };
  for (const Case &c : cases) EXPECT_EQ(q7_ram_ptr(m, c.addr), c.want) << std::hex << c.addr;
  // 0x61C010 lies 0x1C010 past the start of sprite RAM, so the same byte can be reached from spr
  // or from text.
  EXPECT_EQ(q7_ram_ptr(m, 0x61C010), m->spr + 0x1C010) << "one array from sprite RAM on";
}

}  // namespace
