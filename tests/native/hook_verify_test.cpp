// The hook and the verify mode on the real board and interpreter: the test
// ROM's routines run interpreted, natively through the test table's twins,
// or both and compared.
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "native/q7_native.h"
#include "tests/board/board_driver.h"
#include "tests/native/layer_view.h"
#include "tests/native/test_table.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr uint16_t bit(int k) { return uint16_t(1u << k); }
constexpr uint16_t ALL = uint16_t((1u << NT_ROUTINES) - 1);
// Every routine whose verification finishes.
constexpr uint16_t FINISHING = ALL & ~bit(R_OTHER_A7);

std::string hex6(uint32_t v) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", v);
  return s;
}

// The lines of text that start with prefix.
std::string lines_with(const std::string &text, const std::string &prefix) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) out += line + "\n";
  return out;
}

// A board running the test ROM with the layer attached, as the shell sets
// it up: filters (none), attach, profile, then the frames.
class NativeBoard {
 public:
  explicit NativeBoard(int verify) { q7_native_enable(b.m(), verify); }

  // Runs the routines of mask, each `repeat` times, in the main loop's next
  // pass. Returns the frame number during which the pass ran.
  uint64_t pass(uint16_t mask, uint16_t repeat = 1) {
    put16(NT_REPEAT, repeat);
    put16(NT_REQUEST, mask);
    pass_number = b.rd32(NT_PASSES);
    for (int i = 0; i < 5; i++) {
      uint64_t frame = b.m()->frame_count;
      b.run(1);
      if (b.rd32(NT_PASSES) != pass_number) return frame;
    }
    ADD_FAILURE() << "the pass did not run";
    return 0;
  }

  // D0 as routine k received it in the last pass.
  uint32_t d0(int k) const { return pass_number << 8 | uint32_t(k); }

  // Memory as the 68k routines of mask leave it (native_test.h).
  void expect_68k_results(uint16_t mask) {
    for (int k = 0; k < NT_ROUTINES; k++) {
      if (!(mask & bit(k))) continue;
      SCOPED_TRACE(testing::Message() << "routine " << k);
      uint32_t buf = NT_BUF(k), v = d0(k);
      uint32_t first = v, second = ~v, result = v + 1;
      if (k == R_JUMP_OUT) second = result = v;
      if (k == R_YIELD || k == R_MASK) first = second = 0, result = v;
      EXPECT_EQ(b.rd32(buf), first);
      EXPECT_EQ(b.rd32(buf + 4), second);
      EXPECT_EQ(b.rd32(buf + 8), 0u);
      EXPECT_EQ(b.rd32(buf + 12), result) << "D0 the routine returned";
    }
  }

  uint16_t sr_after(int k) { return b.rd16(NT_BUF(k) + 16); }
  void put16(uint32_t addr, uint16_t v) {
    b.wr8(addr, uint8_t(v >> 8));
    b.wr8(addr + 1, uint8_t(v));
  }

  TestBoard b;
  uint32_t pass_number = 0;
};

class HookAndVerify : public ::testing::Test {
 protected:
  void SetUp() override { q7_native_set_filter(nullptr, 0, nullptr, 0); }
  void TearDown() override {
    if (!path_.empty()) std::filesystem::remove(path_);
  }
  std::string profile_path() {
    path_ = (std::filesystem::temp_directory_path() /
             ("tvn_native_profile_" + std::to_string(::getpid()) + ".tsv"))
                .string();
    return path_;
  }

 private:
  std::string path_;
};

// ---- Verify mode ------------------------------------------------------------

std::string mismatch(int k, uint64_t frame, const std::string &detail) {
  uint32_t a = NT_ROUTINE(k);
  return "VERIFY MISMATCH " + hex6(a) + " Kr 0x" + hex6(a) + " (call 1, frame " +
         std::to_string(frame) + "):" + detail + "\n";
}

std::string ram_fragment(uint32_t addr, uint8_t interp, uint8_t native) {
  char s[64];
  std::snprintf(s, sizeof s, " wram[%06x] interp=%02x native=%02x;", addr, interp, native);
  return s;
}

uint8_t byte_of(uint32_t v, int i) { return uint8_t(v >> (24 - 8 * i)); }

TEST_F(HookAndVerify, VerifyComparesEachTwinWithTheInterpreter) {
  NativeBoard nb(1);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_TRUE(nb.b.boot());
  const uint8_t ctrl7 = uint8_t(nb.b.m()->ctrl[7]);

  testing::internal::CaptureStderr();
  uint64_t frame = nb.pass(FINISHING);
  std::string err = lines_with(testing::internal::GetCapturedStderr(), "VERIFY");

  // The game goes on with the interpreter's results, and the give-up's MMIO
  // write never reached the board.
  nb.expect_68k_results(FINISHING);
  EXPECT_EQ(nb.b.rd32(NT_SIDE_COUNT), 1u);
  EXPECT_EQ(uint8_t(nb.b.m()->ctrl[7]), ctrl7);
  EXPECT_FALSE(q7_native_verify_pending());

  std::string want;
  uint32_t v = nb.d0(R_WRONG_BYTE);
  want += mismatch(R_WRONG_BYTE, frame,
                   ram_fragment(NT_BUF(R_WRONG_BYTE) + 7, uint8_t(~v), uint8_t(~v ^ 1)));
  v = nb.d0(R_SEVEN_WRONG);
  std::string seven;
  for (int i : {0, 1, 2, 3})
    seven += ram_fragment(NT_BUF(R_SEVEN_WRONG) + i, byte_of(v, i), byte_of(v, i) ^ 1);
  for (int i : {1, 2})
    seven += ram_fragment(NT_BUF(R_SEVEN_WRONG) + 4 + i, byte_of(~v, i), byte_of(~v, i) ^ 1);
  want += mismatch(R_SEVEN_WRONG, frame, seven + " (+1 more bytes)");
  want += mismatch(R_MMIO_ORDER, frame, " mmio[0] interp=4a0004:04 native=4a0014:fb;");
  want += mismatch(R_MMIO_MISSING, frame, " mmio writes interp=2 native=1; i4a0004:05 i4a0014:fa;");
  EXPECT_EQ(err, want);

  tvn_native_stats_t s = native_stats();
  EXPECT_EQ(s.calls, 12u);
  EXPECT_EQ(s.bailouts, 1u);
  EXPECT_EQ(s.mmio_bailouts, 0u) << "counted in normal mode only";
  EXPECT_EQ(s.verified, 11u);
  EXPECT_EQ(s.mismatches, 4u);
  EXPECT_EQ(s.native_cycles, 0u) << "verify mode charges nothing";
}

// The report's and the saved profile's rows, by address.
struct SavedRow {
  std::string status, name;
  uint64_t avg, verified, mismatches;
};

std::map<uint32_t, SavedRow> read_profile(const std::string &path, std::string *header) {
  std::ifstream in(path);
  std::getline(in, *header);
  std::map<uint32_t, SavedRow> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::string addr, avg, ver, mism;
    SavedRow r;
    std::getline(f, addr, '\t');
    std::getline(f, r.status, '\t');
    std::getline(f, avg, '\t');
    std::getline(f, ver, '\t');
    std::getline(f, mism, '\t');
    std::getline(f, r.name);
    r.avg = std::stoull(avg);
    r.verified = std::stoull(ver);
    r.mismatches = std::stoull(mism);
    rows[uint32_t(std::stoul(addr, nullptr, 16))] = r;
  }
  return rows;
}

TEST_F(HookAndVerify, ProfileOfAVerifyRunDrivesANormalRun) {
  const std::string path = profile_path();
  std::map<uint32_t, SavedRow> saved;
  uint16_t mask_sr = 0;
  {
    NativeBoard nb(1);
    ASSERT_TRUE(nb.b.ok()) << nb.b.error();
    ASSERT_TRUE(nb.b.boot());
    testing::internal::CaptureStderr();
    nb.pass(FINISHING);
    testing::internal::GetCapturedStderr();
    mask_sr = nb.sr_after(R_MASK);
    ASSERT_EQ(q7_native_profile_save(path.c_str()), 0);

    std::string header;
    saved = read_profile(path, &header);
    EXPECT_EQ(header, "# addr\tstatus\tavg_cycles\tverified\tmismatches\tname");
    std::map<uint32_t, std::string> want_status;
    for (int k = 0; k < NT_ROUTINES; k++)
      if (k != R_GIVES_UP && k != R_OTHER_A7)  // never verified
        want_status[NT_ROUTINE(k)] = k >= R_WRONG_BYTE && k <= R_MMIO_MISSING ? "dirty" : "clean";
    std::map<uint32_t, std::string> got_status;
    for (auto &[a, r] : saved) {
      got_status[a] = r.status;
      EXPECT_EQ(r.name, "Kr 0x" + hex6(a));
      EXPECT_EQ(r.verified, 1u);
      EXPECT_EQ(r.mismatches, r.status == "dirty" ? 1u : 0u);
      EXPECT_GT(r.avg, 0u) << "the interpreter's cycles";
    }
    EXPECT_EQ(got_status, want_status);

    // The report lists the same rows with the same averages, and the give-up.
    std::string report = native_report();
    for (int k = 0; k < NT_ROUTINES; k++) {
      if (k == R_OTHER_A7) continue;
      uint32_t a = NT_ROUTINE(k);
      char line[160];
      bool gave_up = k == R_GIVES_UP;
      std::snprintf(line, sizeof line,
                    "  %06X %-40s calls=1 bail=%d verified=%d mism=%d avg_cycles=%" PRIu64 "\n", a,
                    ("Kr 0x" + hex6(a)).c_str(), gave_up, !gave_up,
                    gave_up ? 0 : int(saved[a].mismatches), gave_up ? 0 : saved[a].avg);
      EXPECT_NE(report.find(line), std::string::npos) << line << report;
    }
  }

  NativeBoard nb(0);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_EQ(q7_native_profile_load(path.c_str()), 0);
  ASSERT_TRUE(nb.b.boot());
  nb.pass(ALL);  // the routine that never finishes is unlisted: interpreted

  nb.expect_68k_results(ALL);
  EXPECT_EQ(nb.b.rd32(NT_SIDE_COUNT), 1u);
  EXPECT_EQ(nb.sr_after(R_MASK), mask_sr)
      << "the routine's interrupt mask, the interpreter's condition codes";
  EXPECT_EQ(mask_sr & 0x0700, 0x0700);

  // Clean rows ran natively, once each, and were charged their average.
  const int clean[] = {R_CLEAN, R_NO_POP, R_STACK_WINDOW, R_CLEAN_TOO, R_JUMP_OUT, R_YIELD, R_MASK};
  uint64_t charged = 0;
  std::string rows;
  for (int k : clean) {
    uint32_t a = NT_ROUTINE(k);
    charged += saved[a].avg;
    char line[96];
    std::snprintf(line, sizeof line, "  %06X %-40s calls=1 bail=0\n", a, ("Kr 0x" + hex6(a)).c_str());
    rows += line;
  }
  tvn_native_stats_t s = native_stats();
  EXPECT_EQ(s.calls, std::size(clean));
  EXPECT_EQ(s.bailouts, 0u);
  EXPECT_EQ(s.native_cycles, charged);
  EXPECT_EQ(nb.b.m()->native_cycles, 0u) << "consumed by the frame loop";

  // Dirty and unlisted rows stayed interpreted: only the clean rows show.
  std::string report = native_report();
  std::string head = report.substr(0, report.find('\n') + 1);
  char want_head[200];
  double t = double(nb.b.m()->total_cycles), n = double(charged);
  std::snprintf(want_head, sizeof want_head,
                "native: 13 hooks, 7 calls, 0 bailouts (0 after MMIO writes), native %.1f%% of all "
                "cycles, %.1f%% of non-idle cycles\n",
                n * 100 / t, n * 100 / t);
  EXPECT_EQ(head, want_head);
  EXPECT_EQ(report.substr(head.size()), rows);

  // The program goes on after the native calls.
  uint32_t frames = nb.b.rd32(TR_FRAMES);
  nb.b.run(3);
  EXPECT_GT(nb.b.rd32(TR_FRAMES), frames);
  EXPECT_EQ(nb.b.rd16(TR_FAULT), 0);
}

TEST_F(HookAndVerify, AGiveUpIsUndoneButItsMmioWritesStay) {
  NativeBoard nb(0);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_EQ(q7_native_profile_load_string("0F02C0 clean 40\n0F0100 clean 30\n"), 2);
  ASSERT_TRUE(nb.b.boot());
  nb.pass(bit(R_GIVES_UP) | bit(R_CLEAN));

  nb.expect_68k_results(bit(R_GIVES_UP) | bit(R_CLEAN));  // its RAM write undone, then rerun
  EXPECT_EQ(uint8_t(nb.b.m()->ctrl[7]), GIVE_UP_MMIO_VALUE);
  tvn_native_stats_t s = native_stats();
  EXPECT_EQ(s.calls, 2u);
  EXPECT_EQ(s.bailouts, 1u);
  EXPECT_EQ(s.mmio_bailouts, 1u);
  EXPECT_EQ(s.native_cycles, 30u) << "a give-up is not charged";
}

TEST_F(HookAndVerify, ABlockedRowStaysInterpretedWhateverItsCharge) {
  NativeBoard nb(0);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  q7_native_profile_load_string("0F0100 dirty 1\n0F0100 clean 50\n0F0140 clean 20\n");
  ASSERT_TRUE(nb.b.boot());
  nb.pass(bit(R_CLEAN) | bit(R_NO_POP));
  nb.expect_68k_results(bit(R_CLEAN) | bit(R_NO_POP));
  EXPECT_EQ(native_stats().calls, 1u);
  EXPECT_EQ(native_stats().native_cycles, 20u);
}

TEST_F(HookAndVerify, WithoutAProfileEverythingIsInterpreted) {
  NativeBoard nb(0);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  EXPECT_EQ(q7_native_profile_load_string(""), 0);
  tvn_native_allow_unprofiled();  // "--native-force" sets no charge
  ASSERT_TRUE(nb.b.boot());
  nb.pass(FINISHING);
  nb.expect_68k_results(FINISHING);
  EXPECT_EQ(native_stats().calls, 0u);
}

TEST_F(HookAndVerify, VerifiesTheFirst300EntriesThenEvery256th) {
  NativeBoard nb(1);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_TRUE(nb.b.boot());
  nb.pass(bit(R_CLEAN), 512);
  tvn_native_stats_t s = native_stats();
  EXPECT_EQ(s.verified, 301u) << "entries 1 to 300 and 512";
  EXPECT_EQ(s.calls, 301u);
  EXPECT_EQ(s.mismatches, 0u);
}

// Counts the main CPU's instructions between the hook call that starts a
// verification and the one that ends it.
struct StepCounter {
  static void hook(uint32_t pc) {
    if (en_cpu_active()) return tvn_hook(pc);
    calls++;
    bool was = q7_native_verify_pending();
    tvn_hook(pc);
    bool is = q7_native_verify_pending();
    if (!was && is) started = calls;
    if (was && !is) ended = calls;
  }
  static inline uint64_t calls = 0, started = 0, ended = 0;
};

TEST_F(HookAndVerify, AVerificationThatNeverFinishesTimesOut) {
  NativeBoard nb(1);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_TRUE(nb.b.boot());
  nb.b.wr8(TR_SPIN, 1);  // keep the CPU busy so instructions are counted
  m68k_set_instr_hook_callback(StepCounter::hook);

  testing::internal::CaptureStderr();
  nb.pass(bit(R_OTHER_A7));
  EXPECT_TRUE(q7_native_verify_pending());
  nb.pass(bit(R_CLEAN));  // entered during the verification: interpreted, not counted
  for (int i = 0; i < 200 && q7_native_verify_pending(); i++) nb.b.run(1);
  std::string err = lines_with(testing::internal::GetCapturedStderr(), "VERIFY");
  m68k_set_instr_hook_callback(tvn_hook);

  EXPECT_FALSE(q7_native_verify_pending());
  EXPECT_EQ(err, "VERIFY TIMEOUT 0F0300\n");
  EXPECT_EQ(StepCounter::ended - StepCounter::started, 4'000'001u);
  EXPECT_EQ(nb.b.m()->mmio_write_hook, nullptr);
  tvn_native_stats_t s = native_stats();
  EXPECT_EQ(s.calls, 1u);
  EXPECT_EQ(s.verified, 0u);

  nb.pass(bit(R_CLEAN));  // a new verification can start
  EXPECT_EQ(native_stats().verified, 1u);
  nb.expect_68k_results(bit(R_CLEAN));
}

// The interpreter calls the hook only at row starts outside a verification:
// one that went on doing so would miss the routine's return.
TEST_F(HookAndVerify, AVerificationSeesTheReturnHoweverTheLayerWasAttached) {
  const struct {
    const char *name;
    int first_verify;     // mode of the first attach
    uint16_t first_pass;  // run before attaching again in verify mode (0: no second attach)
  } cases[] = {
      {"attached once", 1, 0},
      {"attached again after a normal run", 0, bit(R_CLEAN)},
      {"attached again during a verification", 1, bit(R_OTHER_A7)},
  };
  const uint16_t mask = bit(R_CLEAN) | bit(R_NO_POP);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    NativeBoard nb(c.first_verify);
    ASSERT_TRUE(nb.b.ok()) << nb.b.error();
    ASSERT_TRUE(nb.b.boot());
    if (c.first_pass) {
      nb.pass(c.first_pass);
      q7_native_enable(nb.b.m(), 1);
      EXPECT_FALSE(q7_native_verify_pending());
    }
    for (uint64_t verified : {2u, 4u}) {  // and again once the first ones ended
      nb.pass(mask);
      EXPECT_FALSE(q7_native_verify_pending());
      EXPECT_EQ(native_stats().verified, verified);
      EXPECT_EQ(native_stats().mismatches, 0u);
      nb.expect_68k_results(mask);
    }
  }
}

// ---- Cycle charge -------------------------------------------------------------

TEST_F(HookAndVerify, AChargeEndsTheInterpretersSliceSooner) {
  NativeBoard nb(0);
  ASSERT_TRUE(nb.b.ok()) << nb.b.error();
  ASSERT_EQ(q7_native_profile_load_string("0F0100 clean 900\n"), 1);
  ASSERT_TRUE(nb.b.boot());

  // Enter routine 0 as a JSR would, returning into the idle dispatcher.
  const uint32_t sp = 0x41F000;
  for (int i = 0; i < 4; i++) nb.b.wr8(sp + i, uint8_t(NT_DISPATCH >> (24 - 8 * i)));
  m68k_set_reg(M68K_REG_A0 + 7, sp);
  m68k_set_reg(M68K_REG_A0, NT_BUF(0));
  m68k_set_reg(M68K_REG_D0, 0x1234);
  m68k_set_reg(M68K_REG_PC, NT_ROUTINE(0));
  int ran = m68k_execute(1000);

  EXPECT_EQ(native_stats().calls, 1u);
  EXPECT_EQ(nb.b.rd32(NT_BUF(0)), 0x1234u);
  EXPECT_EQ(nb.b.m()->native_cycles, 900u) << "for the frame loop to add";
  EXPECT_EQ(native_stats().native_cycles, 900u);
  // The slice had 100 cycles left after the charge, and the cycles charged
  // do not count as cycles the interpreter ran.
  EXPECT_GE(ran, 100);
  EXPECT_LT(ran, 300);
}

}  // namespace
