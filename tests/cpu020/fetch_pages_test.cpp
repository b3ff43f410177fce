// Instructions fetched from mapped pages that lie apart in host memory:
// every way the pc can move down into a lower page must fetch that page's
// own bytes, not those at the same distance from the page it left; and
// the pc that wraps from the top of the address space to 0 fetches the
// top page's last word and then page 0.
#include <vector>

#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"
#include "tests/cpu020/run020.h"

namespace {

// Two guest pages, each mapped to the host bytes of the other.
constexpr uint32_t kLow = 0x40000, kHigh = kLow + M68K_PAGE_MASK + 1;
constexpr uint32_t kTarget = kLow + 0x800, kStart = kHigh + 0x10;

uint32_t host_offset(uint32_t a) {
  return a >= kLow && a < kHigh + M68K_PAGE_MASK + 1 ? a ^ (M68K_PAGE_MASK + 1) : a;
}

class FetchPages : public Cases020 {
 protected:
  void SetUp() override {
    Cases020::SetUp();
    static m68k_memory_map map;
    for (uint32_t p = 0; p < 1u << (24 - M68K_PAGE_SHIFT); ++p)
      map.read[p] = map.write[p] = flat_memory::ram + host_offset(p << M68K_PAGE_SHIFT);
    m68k_set_memory_map(&map);
  }
  // Guest words as the map shows them.
  static void place(uint32_t a, const std::vector<uint16_t> &words) {
    for (const uint16_t w : words) {
      flat_memory::ram[host_offset(a)] = uint8_t(w >> 8);
      flat_memory::ram[host_offset(a + 1)] = uint8_t(w);
      a += 2;
    }
  }
};

TEST_F(FetchPages, ControlMovingDownFetchesTheLowerPage) {
  ASSERT_TRUE(at("done") < kLow || at("done") >= kHigh + M68K_PAGE_MASK + 1);
  auto hi = [](uint32_t a) { return uint16_t(a >> 16); };
  auto lo = [](uint32_t a) { return uint16_t(a); };
  struct Case {
    const char *name;
    uint32_t at;  // of the transfer, in the high page
    std::vector<uint16_t> program;
  };
  const uint16_t to_target = uint16_t(kTarget - (kStart + 2));
  const Case cases[] = {
      {"bra_byte", kHigh, {uint16_t(0x6000 | ((kHigh - 0x10 - (kHigh + 2)) & 0xFF))}},
      {"bra_word", kStart, {0x6000, to_target}},
      {"bne_word", kStart, {0x7001, 0x6600, uint16_t(kTarget - (kStart + 4))}},  // after MOVEQ #1,D0
      {"dbra", kStart, {0x7201, 0x51C9, uint16_t(kTarget - (kStart + 4))}},  // MOVEQ #1,D1
      {"jmp_absolute", kStart, {0x4EF9, hi(kTarget), lo(kTarget)}},
      {"rts", kStart, {0x2F3C, hi(kTarget), lo(kTarget), 0x4E75}},  // MOVE.L #target,-(A7)
      {"trap_vector", kStart, {0x4E40}},                              // TRAP #0
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    flat_memory::poke32(32 * 4, kTarget);  // TRAP #0's vector
    // A fetch from anywhere else near the pages meets ILLEGAL.
    place(kLow - 0x1000, std::vector<uint16_t>(0x2000, 0x4AFC));
    // Where the byte branch lands: on to the target.
    place(kHigh - 0x10, {0x4EF9, hi(kTarget), lo(kTarget)});
    place(kTarget, {0x702A, 0x4EF9, hi(at("done")), lo(at("done"))});  // MOVEQ #42,D0
    place(c.at, c.program);
    set(M68K_REG_PC, c.at);
    // Each program runs within one slice, so the page stays the chain's.
    ASSERT_EQ(run020::run_until({at("done"), at("illegal"), at("exception")}, 100000, 1000), at("done"));
    EXPECT_EQ(d(0), 42u);
  }
}

TEST_F(FetchPages, ThePcWrapsFromTheTopOfTheAddressSpace) {
  SetUp();
  // The top page's last words, where the 24-bit bus puts pc 0xFFFFFFFC.
  place(0xFFFFFC, {0x7201, 0x7005});  // MOVEQ #1,D1; MOVEQ #5,D0
  place(0, {0x4EF9, uint16_t(at("done") >> 16), uint16_t(at("done"))});  // JMP done
  set(M68K_REG_PC, 0xFFFFFFFC);
  ASSERT_EQ(run020::run_until({at("done"), at("illegal"), at("exception")}, 100000, 1000), at("done"));
  EXPECT_EQ(d(1), 1u);
  EXPECT_EQ(d(0), 5u);
}

}  // namespace
