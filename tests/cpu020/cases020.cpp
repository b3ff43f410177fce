/*
 * Builds the starting state of a case, runs the processor from a label to one of three stops, and
 * decodes the exception frame left on the stack.
 */
#include "tests/cpu020/cases020.h"

#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/run020.h"

namespace {
const M68kImage &cases() { return run020::image("cases020"); }
}  // namespace

void Cases020::SetUp() {
  flat_memory::clear();
  run020::place(cases());
  // Reset loads the stack pointer from address 0 and the pc from 4, so both must be in memory
  // before m68k_pulse_reset.
  flat_memory::poke32(0, kStack);
  flat_memory::poke32(4, at("done"));
  for (uint32_t v = 2; v < 256; ++v) flat_memory::poke32(4 * v, at(v == 4 ? "illegal" : "exception"));
  m68k_init();
  m68k_set_cpu_type(M68K_CPU_TYPE_68EC020);
  m68k_pulse_reset();
}

uint32_t Cases020::at(const char *label) { return cases().at(label); }

uint32_t Cases020::run_to_stop(const char *label) {
  set(M68K_REG_PC, at(label));
  const uint32_t stop = run020::run_until({at("done"), at("illegal"), at("exception")}, 100000, 16);
  EXPECT_NE(stop, 0u) << label << " ran away";
  return stop;
}

bool Cases020::run(const char *label) { return run_to_stop(label) == at("done"); }

Cases020::Frame Cases020::frame() {
  using flat_memory::peek16;
  using flat_memory::peek32;
  const uint32_t sp = a(7);
  const uint16_t word = uint16_t(peek16(sp + 6));
  // A word of 0x2014 gives format 2 and vector 0x014 / 4 = 5.
  return Frame{uint16_t(peek16(sp)), peek32(sp + 2), unsigned(word >> 12), (word & 0xFFFu) / 4, peek32(sp + 8)};
}
