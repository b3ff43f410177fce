/*
 * Writes the vector table before the reset, since the reset takes its stack pointer and start
 * address from there, and then steps the CPU until a wanted PC comes up.
 */
#include "tests/cpu/test_machine.h"

TestMachine::TestMachine(unsigned cpu_type) {
  flat_memory::clear();
  flat_memory::poke32(0, kStack);
  flat_memory::poke32(4, kCode);
  for (int v = 2; v < 256; v++) {
    flat_memory::poke32(4 * uint32_t(v), handler(v));
    flat_memory::poke16(handler(v), 0x60FE);  // BRA.S to itself
  }
  m68k_init();
  m68k_set_instr_hook_callback(nullptr);
  m68k_set_cpu_type(cpu_type);
  m68k_pulse_reset();
}

void TestMachine::load(std::initializer_list<uint16_t> words, uint32_t at) {
  for (uint16_t w : words) {
    flat_memory::poke16(at, w);
    at += 2;
  }
}

bool TestMachine::run_to(uint32_t at, int max_cycles) {
  // Small slices, so the PC is looked at between instructions often.
  while (pc() != at && max_cycles > 0) max_cycles -= m68k_execute(1);
  // Compared again because the address may be reached just as the budget runs out.
  return pc() == at;
}
