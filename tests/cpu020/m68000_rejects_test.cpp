// The 68020-only opcodes must stay illegal instructions on the 68000.
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

class M68000Rejects : public Cases020 {
 protected:
  void SetUp() override {
    Cases020::SetUp();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    m68k_pulse_reset();
  }
};

TEST_F(M68000Rejects, Only020OpcodesAreIllegal) {
  for (const char *label : {"bf_extu_reg", "bf_ins_mem", "cas_b", "cas2_w", "cmp2_b", "chk2_b", "mul_u32",
                            "div_s64", "extb", "pack_reg", "unpk_mem", "link_long", "rtd", "trap_t", "trap_eq_w",
                            "bkpt", "movec_vbr", "moves_user", "callm"}) {
    SCOPED_TRACE(label);
    SetUp();
    ASSERT_EQ(run_to_stop(label), at("illegal"));
    // The 68000's frame: SR, then the address of the illegal opcode.
    EXPECT_EQ(flat_memory::peek32(a(7) + 2), at(label));
  }
}

}  // namespace
