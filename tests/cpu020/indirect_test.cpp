// The 68020 index modes: scaled brief indexes and the full extension word
// with its base and outer displacements, suppressed base or index, and
// memory indirection before or after the index, each on memory through the
// callbacks and mapped as direct pages.
#include <vector>

#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"
#include "tests/cpu020/run020.h"

namespace {

using flat_memory::peek32;
using flat_memory::poke32;

constexpr uint32_t kBase = 0x3000;  // A0

// The parameter: the memory is mapped as direct pages.
class Indirect020 : public Cases020, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Cases020::SetUp();
    m68k_set_memory_map(GetParam() ? flat_memory::direct_pages() : nullptr);
    // Every long read in the window is a distinct pointer.
    for (uint32_t p = kBase - 0x100; p < kBase + 0x200; ++p) flat_memory::poke8(p, (p * 7 + 0x11) & 0xFF);
    set_a(0, kBase);
    set_d(1, 3);
    set_d(2, 0x7FFF0002);  // as a word index 2; as a long one far out of the window
    set_d(3, uint32_t(-2));
    set_a(2, 5);
  }
};

TEST_P(Indirect020, EffectiveAddresses) {
  constexpr uint32_t kNone = 0;
  struct Case {
    const char *label;
    uint32_t pointer_at;  // where the indirect pointer is read, or kNone
    int32_t add;          // added to the pointer (or the address itself)
  };
  const Case cases[] = {
      {"ix_brief_scale", kNone, kBase + 4 + 2 * 2},
      {"ix_brief_an_scale", kNone, kBase - 8 + 5 * 8},
      {"ix_null_bd", kNone, kBase + 3 * 4},
      {"ix_word_bd", kNone, kBase + 0x1234 + 3 * 4},
      {"ix_long_bd", kNone, kBase + 0x12345 - 2},
      {"ix_base_suppressed", kNone, 0x400 + 3 * 4},
      {"ix_index_suppressed", kNone, kBase + 0x400},
      {"ix_pre_null", kBase - 2, 0},
      {"ix_pre_word", kBase + 12, 16},
      {"ix_pre_long", kBase + 12, 0x12345},
      {"ix_post_null", kBase, 12},
      {"ix_post_word", kBase, 2 * 2 - 6},
      {"ix_post_long", kBase + 0x20, 3 + 0x100000},
      {"ix_ind_null", kBase, 0},
      {"ix_ind_word", kBase + 8, -2},
      {"ix_ind_long_bd", kBase + 0x10, 0x10000},
      {"ix_absolute_indirect", kBase + 8, 0},
      {"ix_zpc_post", kBase, 12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    set_a(1, 0xDEADDEAD);
    ASSERT_TRUE(run(c.label));
    const uint32_t base = c.pointer_at == kNone ? 0 : peek32(c.pointer_at);
    EXPECT_EQ(a(1), base + uint32_t(c.add));
  }
}

TEST_P(Indirect020, PcRelativeBaseIsTheExtensionWord) {
  ASSERT_TRUE(run("ix_pc_index"));
  EXPECT_EQ(a(1), at("ix_table") + 12);
  ASSERT_TRUE(run("ix_pc_indirect"));
  EXPECT_EQ(a(1), 0x00123456u);
}

TEST_P(Indirect020, ReadWriteAndJumpThroughPointers) {
  poke32(kBase + 12, 0x3100);
  poke32(0x3104, 0xCAFEF00D);
  ASSERT_TRUE(run("ix_read"));
  EXPECT_EQ(d(0), 0xCAFEF00Du);

  poke32(kBase, 0x3140);
  set_d(0, 0x01234567);
  ASSERT_TRUE(run("ix_write"));
  EXPECT_EQ(peek32(0x3148), 0x01234567u);

  poke32(kBase + 12, at("done"));
  ASSERT_TRUE(run("ix_jump"));
}

// MOVE.L <indexed>,D0 placed so that its extension words run into the next
// page, reading a long that straddles a page end.
TEST_P(Indirect020, AcrossPageEnds) {
  constexpr uint32_t kPageEnd = 0x6000, kOperand = 0x4FFE;
  struct Case {
    const char *name;
    uint32_t at;
    std::vector<uint16_t> move;
  };
  const Case cases[] = {
      {"brief_in_the_next_page", kPageEnd - 2, {0x2030, 0x1000}},
      {"brief_before_the_page_end", kPageEnd - 4, {0x2030, 0x1000}},
      {"full_displacement_in_the_next_page", kPageEnd - 4, {0x2030, 0x1120, 0x0000}},
      {"full_in_the_next_page", kPageEnd - 2, {0x2030, 0x1120, 0x0000}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    poke32(kOperand, 0x11223344);
    set_a(0, kOperand - 3);  // D1 is 3
    std::vector<uint16_t> program = c.move;
    for (const uint16_t w : {uint16_t(0x4EF9), uint16_t(at("done") >> 16), uint16_t(at("done"))}) program.push_back(w);
    flat_memory::poke_words(c.at, program.data(), unsigned(program.size()));
    set(M68K_REG_PC, c.at);
    ASSERT_EQ(run020::run_until({at("done"), at("illegal"), at("exception")}, 1000, 16), at("done"));
    EXPECT_EQ(d(0), 0x11223344u);
  }
}

TEST_P(Indirect020, ReservedExtensionWordsAreIllegal) {
  for (const char *label : {"ix_bad_bd_size", "ix_bad_bit3", "ix_bad_iis4", "ix_bad_suppressed_post"}) {
    SCOPED_TRACE(label);
    SetUp();
    set_a(1, 0x12345678);
    ASSERT_FALSE(run(label));
    EXPECT_EQ(frame().vector, 4u);
    EXPECT_EQ(frame().pc, at(label));
    EXPECT_EQ(a(1), 0x12345678u);
  }
}

INSTANTIATE_TEST_SUITE_P(Memory, Indirect020, ::testing::Bool(),
                         [](const auto &p) { return p.param ? "mapped" : "callbacks"; });

}  // namespace
