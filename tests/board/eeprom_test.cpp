// The 93C46 driven bit by bit as the game drives it, and eeprom.nv.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/eeprom93c46.h"
#include "board/q7.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t CS = EEPROM_PIN_CS, CLK = EEPROM_PIN_CLK, DI = EEPROM_PIN_DI;

// The game's side of the wire.
struct Wire {
  eeprom93c46_t e;
  Wire() { q7_eeprom_init(&e); }

  // Dropping all pins first makes CS rise even when the chip was still selected, which is what
  // begins a new command. The clock is low as CS rises, so the first bit brings an edge of its
  // own.
  void select() {
    q7_eeprom_write_pins(&e, 0);
    q7_eeprom_write_pins(&e, CS);
  }
  void deselect() { q7_eeprom_write_pins(&e, 0); }
  // The data pin is set while the clock is low and held while it rises, so the chip sees one
  // rising edge per bit. The clock stays high afterwards; the next call's first write lowers it.
  void bit(int d) {
    q7_eeprom_write_pins(&e, CS | (d ? DI : 0));
    q7_eeprom_write_pins(&e, CS | CLK | (d ? DI : 0));
  }
  // Sends the lowest n bits, highest first.
  void bits(uint32_t v, int n) {
    for (int i = n - 1; i >= 0; i--) bit((v >> i) & 1);
  }
  // Start bit, two opcode bits, six address bits.
  void command(uint8_t cmd8) {
    select();
    // 0x100 is the start bit above the eight command bits: command(0x45) sends 1, 01, 000101, a
    // write to word 5.
    bits(0x100 | cmd8, 9);
  }
  uint16_t read(int addr) {
    command(uint8_t(0x80 | addr));
    uint16_t w = 0;
    for (int i = 0; i < 16; i++) {
      bit(0);
      // Sampled after the rising edge, so the dummy bit that stands on the pin before the first
      // data clock is not taken in and the first sample ends up as bit 15.
      w = uint16_t(w << 1 | tvn_eeprom_do(&e));
    }
    deselect();
    return w;
  }
  // The largest step, about 4.3 seconds in nanoseconds, outlasts the longest write time in the
  // table, 8 ms, and the chip's counter stops at 0.
  void settle() { tvn_eeprom_advance(&e, 0xFFFFFFFFu); }
};

enum Op { EWEN, EWDS, WRITE, ERASE, WRAL, ERAL, RAW };
struct Step {
  Op op;
  // The defaults let a step without operands be written as just {EWEN}.
  int addr = 0;
  uint16_t data = 0;
};

// Plays one step as a complete transaction, from select to deselect. The write time it starts is
// left running, for the caller to check or settle.
void run(Wire &w, const Step &s) {
  switch (s.op) {
    // Opcode 00 takes its meaning from address bits 5..4: 11 enables writes, 00 disables them, 01
    // writes all words and 10 erases all. 0x30 is therefore 00 11 0000.
    case EWEN: w.command(0x30); break;
    case EWDS: w.command(0x00); break;
    case WRITE: w.command(uint8_t(0x40 | s.addr)); w.bits(s.data, 16); break;
    case ERASE: w.command(uint8_t(0xC0 | s.addr)); break;
    case WRAL: w.command(0x10); w.bits(s.data, 16); break;
    case ERAL: w.command(0x20); break;
    case RAW: w.command(uint8_t(s.addr)); break;  // any 8 command bits
  }
  w.deselect();
}

struct CommandCase {
  const char *name;
  std::vector<Step> steps;  // the write time of all but the last step is let pass
  int addr;                 // word checked afterwards
  uint16_t word;
  uint32_t busy_ns;  // left by the last step
};

// Word 0 holds 0x1234 beforehand, every other word 0xFFFF.
const CommandCase kCommands[] = {
    {"WriteNeedsEnable", {{WRITE, 5, 0x1234}}, 5, 0xFFFF, 0},
    {"Write", {{EWEN}, {WRITE, 5, 0x1234}}, 5, 0x1234, 1'750'000},
    {"WriteAfterDisable", {{EWEN}, {EWDS}, {WRITE, 5, 0x1234}}, 5, 0xFFFF, 0},
    {"EraseNeedsEnable", {{ERASE, 0}}, 0, 0x1234, 0},
    {"Erase", {{EWEN}, {ERASE, 0}}, 0, 0xFFFF, 1'000'000},
    {"EraseLastWord", {{EWEN}, {WRITE, 63, 0}, {ERASE, 63}}, 63, 0xFFFF, 1'000'000},
    {"WriteAllAndsEveryWord", {{EWEN}, {WRAL, 0, 0x0F0F}}, 0, 0x0204, 8'000'000},
    {"WriteAllReachesTheLastWord", {{EWEN}, {WRAL, 0, 0x0F0F}}, 63, 0x0F0F, 8'000'000},
    {"WriteAllNeedsEnable", {{WRAL, 0, 0}}, 0, 0x1234, 0},
    {"EraseAll", {{EWEN}, {ERAL}}, 0, 0xFFFF, 8'000'000},
    {"EraseAllNeedsEnable", {{ERAL}}, 0, 0x1234, 0},
    // Extended commands look at address bits 5..4 only.
    {"EnableIgnoresLowAddressBits", {{RAW, 0x3F}, {WRITE, 7, 0xABCD}}, 7, 0xABCD, 1'750'000},
    {"DisableIgnoresLowAddressBits", {{EWEN}, {RAW, 0x0F}, {WRITE, 7, 0xABCD}}, 7, 0xFFFF, 0},
};

class EepromCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(EepromCommandTest, LeavesTheWordAndTheWriteTime) {
  const CommandCase &c = GetParam();
  Wire w;
  // A value other than 0xFFFF tells an erased word from an untouched one, and gives write-all
  // something to AND with: 0x1234 & 0x0F0F is 0x0204.
  w.e.mem[0] = 0x1234;
  for (size_t i = 0; i < c.steps.size(); i++) {
    // Settling comes before each later step, not after it: a start bit sent while the chip is busy
    // would be ignored, and the last step's write time must still be there for the check below.
    if (i) w.settle();
    run(w, c.steps[i]);
  }
  EXPECT_EQ(w.e.busy_ns, c.busy_ns);
  EXPECT_EQ(w.e.mem[c.addr], c.word);
  EXPECT_EQ(w.e.state, 0) << "deselected";
}

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, EepromCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(Eeprom, PowersUpErasedAndReady) {
  Wire w;
  w.select();
  EXPECT_EQ(tvn_eeprom_do(&w.e), 1);
  EXPECT_EQ(w.read(0), 0xFFFF);
  EXPECT_EQ(w.read(63), 0xFFFF);
  EXPECT_EQ(w.e.write_enable, 0);
}

TEST(Eeprom, ReadShiftsOutOneWordMostSignificantFirstThenOnes) {
  Wire w;
  w.e.mem[9] = 0x8001;
  w.e.mem[10] = 0x0000;
  w.command(0x80 | 9);
  EXPECT_EQ(tvn_eeprom_do(&w.e), 0) << "the dummy bit before the first data clock";
  std::vector<int> out;
  // 34 clocks are the word's 16, a further 16 that would cover the whole of word 10, and two more.
  for (int i = 0; i < 34; i++) {
    w.bit(0);
    out.push_back(tvn_eeprom_do(&w.e));
  }
  // Bit 15, fourteen zeros, bit 0, then 1s: the address does not advance
  // into word 10.
  std::vector<int> want = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  want.resize(34, 1);
  EXPECT_EQ(out, want);
}

TEST(Eeprom, DataOutShowsBusyUntilTheWriteTimeHasPassed) {
  Wire w;
  run(w, {EWEN});
  run(w, {WRITE, 5, 0x1234});
  // Busy shows on data-out only while the chip is selected, hence the new select after the write's
  // own deselect.
  w.select();
  EXPECT_EQ(tvn_eeprom_do(&w.e), 0);
  // The write time is 1,750,000 ns, so this stops one nanosecond short; the call returns the time
  // still left.
  EXPECT_EQ(tvn_eeprom_advance(&w.e, 1'749'999), 1u);
  EXPECT_EQ(tvn_eeprom_do(&w.e), 0);
  EXPECT_EQ(tvn_eeprom_advance(&w.e, 5), 0u) << "clamps at 0";
  EXPECT_EQ(tvn_eeprom_do(&w.e), 1);
  w.deselect();
  EXPECT_EQ(tvn_eeprom_do(&w.e), 1) << "idle reads 1";
}

TEST(Eeprom, StartBitWhileBusyIsIgnored) {
  Wire w;
  run(w, {EWEN});
  run(w, {ERAL});
  w.select();
  // State 1 is selected and waiting for a start bit, and state 2 follows once one is taken. The
  // erase-all is still running here, so this 1 does not count.
  w.bit(1);
  EXPECT_EQ(w.e.state, 1);
  w.settle();
  w.bit(0);  // leading zeros are ignored too
  EXPECT_EQ(w.e.state, 1);
  w.bit(1);
  EXPECT_EQ(w.e.state, 2);
}

TEST(Eeprom, SelectAndClockInOneWriteOnlySelects) {
  Wire w;
  q7_eeprom_write_pins(&w.e, CS | CLK | DI);
  EXPECT_EQ(w.e.state, 1) << "the clock edge came with the select";
  // Lowering the clock with CS held makes the next write a real rising edge, and with DI high it
  // is taken as the start bit.
  q7_eeprom_write_pins(&w.e, CS | DI);
  q7_eeprom_write_pins(&w.e, CS | CLK | DI);
  EXPECT_EQ(w.e.state, 2);
  q7_eeprom_write_pins(&w.e, CS | DI);
  q7_eeprom_write_pins(&w.e, CLK | DI);  // deselect and clock
  EXPECT_EQ(w.e.state, 0);
  EXPECT_EQ(w.e.bits, 0) << "the edge was not shifted in";
}

TEST(Eeprom, DeselectAbandonsAWriteHalfway) {
  Wire w;
  run(w, {EWEN});
  w.command(0x40 | 3);
  // Only eight of the sixteen data bits, so the chip never has a whole word to store.
  w.bits(0x00, 8);
  w.deselect();
  w.bits(0x00, 8);  // clocks while deselected do nothing
  EXPECT_EQ(w.e.mem[3], 0xFFFF);
  EXPECT_EQ(w.e.busy_ns, 0u);
}

// ---- eeprom.nv ----

class EepromFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Each test has a directory named after it and emptied first, so files left by an earlier run
    // cannot decide a check.
    dir_ = fs::path(::testing::TempDir()) / ("eeprom-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "eeprom.nv";
    // Only the EEPROM part of the record is set up. Saving and loading are tested without q7_init,
    // so there is no q7_free in TearDown.
    m_ = std::make_unique<q7_machine_t>();
    q7_eeprom_init(&m_->eeprom);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write_bytes(size_t n, uint8_t first) {
    std::vector<char> b(n);
    for (size_t i = 0; i < n; i++) b[i] = char(first + i);
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // test loads them.
    std::ofstream(path_, std::ios::binary).write(b.data(), std::streamsize(n));
  }
  std::vector<uint8_t> file_bytes() {
    std::ifstream f(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  fs::path dir_, path_;
  std::unique_ptr<q7_machine_t> m_;
};

TEST_F(EepromFileTest, SavedFileIsTheWordsLowByteFirstAndReadsBack) {
  // Both bytes differ from word to word, so a swapped or shifted word would show.
  for (int i = 0; i < 64; i++) m_->eeprom.mem[i] = uint16_t(0x1234 + i * 0x0101);
  ASSERT_EQ(q7_eeprom_save(m_.get(), path_.c_str()), 0);
  std::vector<uint8_t> b = file_bytes();
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[1], 0x12);
  EXPECT_FALSE(fs::exists(dir_ / "eeprom.nv.tmp"));

  auto back = std::make_unique<q7_machine_t>();
  q7_eeprom_init(&back->eeprom);
  ASSERT_EQ(q7_eeprom_load(back.get(), path_.c_str()), 0);
  for (int i = 0; i < 64; i++) EXPECT_EQ(back->eeprom.mem[i], m_->eeprom.mem[i]) << i;
}

TEST_F(EepromFileTest, LoadTakesTheFirst128BytesOfAnyLongEnoughFile) {
  struct Case {
    size_t size;
    int result;
  };
  for (Case c : {Case{0, -1}, Case{127, -1}, Case{128, 0}, Case{130, 0}}) {
    // Starts each size from erased words; otherwise a refused load could not be told from one that
    // left the previous words.
    q7_eeprom_init(&m_->eeprom);
    m_->eeprom.state = 3;
    write_bytes(c.size, 0x10);
    EXPECT_EQ(q7_eeprom_load(m_.get(), path_.c_str()), c.result) << c.size;
    // The bytes count up from 0x10. Word 0 is 0x10, 0x11, low byte first, so 0x1110; word 63 is
    // bytes 126 and 127, 0x8E and 0x8F, so 0x8F8E.
    uint16_t w0 = c.result == 0 ? 0x1110 : 0xFFFF, w63 = c.result == 0 ? 0x8F8E : 0xFFFF;
    EXPECT_EQ(m_->eeprom.mem[0], w0) << c.size;
    EXPECT_EQ(m_->eeprom.mem[63], w63) << c.size;
    EXPECT_EQ(m_->eeprom.state, 3) << "protocol state untouched";
  }
  EXPECT_EQ(q7_eeprom_load(m_.get(), (dir_ / "absent.nv").c_str()), -1);
}

TEST_F(EepromFileTest, SaveThatCannotOpenItsFileChangesNothing) {
  EXPECT_EQ(q7_eeprom_save(m_.get(), (dir_ / "no-such-dir" / "eeprom.nv").c_str()), -1);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A write that fails halfway (here: a file-size limit below 128 bytes, as a
// full disk would) must leave the old file whole.
TEST_F(EepromFileTest, FailedSaveKeepsTheOldFile) {
  write_bytes(128, 0x40);
  std::vector<uint8_t> before = file_bytes();
  // The words now differ from the file, so a partly replaced file would show.
  for (uint16_t &w : m_->eeprom.mem) w = 0;

  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit low = old;
  // Only the soft limit is lowered, which lets the process raise it again without special rights.
  low.rlim_cur = 64;
  // Writing past the limit raises SIGXFSZ, which ends the process by default; once ignored, the
  // write fails with an error instead.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &low);
  int r = q7_eeprom_save(m_.get(), path_.c_str());
  // The limit covers the whole process, so it is restored before the checks write output, and
  // before the signal gets its old handler back.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(r, -1);
  EXPECT_EQ(file_bytes(), before);
  EXPECT_FALSE(fs::exists(dir_ / "eeprom.nv.tmp"));
}

}  // namespace
