// Exception processing: frames of both CPU types, address errors, trace,
// interrupts, reset, RTE and STOP.
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k {

// Set while a group 0 frame is built: another fault then halts the CPU.
static bool in_group0;

// Enters supervisor mode with tracing off; returns the SR to stack.
static uint16_t enter_exception() {
  uint16_t sr = get_sr();
  cpu.stopped = 0;
  set_sr(uint16_t((sr & 0x3FFF) | 0x2000));
  return sr;
}

// Double fault: the CPU stops until reset.
[[noreturn]] static void halt() {
  cpu.halted = 1;
  in_group0 = false;
  refresh_events();
  throw InstructionAbort{};
}

// Short frame: SR and pc, with the format word on the 68020.
static void push_frame(unsigned format, int vector, uint32_t pc, uint16_t sr) {
  if (is_020()) push16(format << 12 | (unsigned(vector) * 4 & 0xFFF));
  push32(pc);
  push16(sr);
}

static void load_vector(int vector) {
  uint32_t handler = read32(cpu.vbr + uint32_t(vector) * 4);
  if (in_group0 && (handler & 1)) halt();
  jump(handler);
}

void exception_0(int vector) {
  uint16_t sr = enter_exception();
  push_frame(0, vector, cpu.pc, sr);
  load_vector(vector);
  charge(30);
}

void exception_2(int vector, uint32_t instr_addr) {
  if (!is_020()) {
    exception_0(vector);
    return;
  }
  uint16_t sr = enter_exception();
  push32(instr_addr);
  push_frame(2, vector, cpu.pc, sr);
  load_vector(vector);
  charge(30);
}

// Exceptions that stack the address of the instruction itself, which
// therefore never completes and is not traced. On the 68000 they take 34
// cycles whatever the instruction.
static void instruction_exception(int vector) {
  if (!is_020()) use_cycles(4 - op_tables[0].cycles[cpu.ir]);
  cpu.pc = cpu.ppc;
  exception_0(vector);
  trace_pending = 0;
  flow_changed = false;
}

void privilege_violation() { instruction_exception(VEC_PRIVILEGE); }
void illegal_instruction() { instruction_exception(VEC_ILLEGAL); }
void line_a() { instruction_exception(VEC_LINE_A); }
void line_f() { instruction_exception(VEC_LINE_F); }

[[noreturn]] void illegal_encoding() {
  illegal_instruction();
  throw InstructionAbort{};
}

void trap(int vector) {
  if (vector >= VEC_TRAP && vector < VEC_TRAP + 16) exception_0(vector);
  else exception_2(vector, cpu.ppc);
}

void take_trace() {
  trace_pending = 0;
  trace_t0 = 0;
  exception_2(VEC_TRACE, cpu.ppc);
}

void take_interrupt() {
  unsigned level = cpu.irq_level;
  if (level == 7) cpu.nmi_pending = 0;
  uint32_t v = cpu.int_ack ? cpu.int_ack(int(level)) : M68K_INT_ACK_AUTOVECTOR;
  int vector = v == M68K_INT_ACK_AUTOVECTOR ? VEC_AUTOVECTOR + int(level) : v <= 255 ? int(v) : VEC_SPURIOUS;
  uint16_t sr = enter_exception();
  cpu.int_mask = level;
  refresh_events();
  push_frame(0, vector, cpu.pc, sr);
  if (cpu.flag_m) {
    // The 68020 moves to the interrupt stack, leaving a throwaway frame
    // there that sends RTE back to the master stack.
    uint16_t master_sr = get_sr();
    set_sr(master_sr & 0xEFFF);
    push_frame(1, vector, cpu.pc, master_sr);
  }
  load_vector(vector);
  charge(44);
}

void reset_exception() {
  cpu.halted = 0;
  cpu.stopped = 0;
  cpu.vbr = 0;
  cpu.cacr = 0;
  cpu.flag_t1 = cpu.flag_t0 = cpu.flag_m = 0;
  cpu.flag_s = 1;
  cpu.int_mask = 7;
  cpu.r[15] = cpu.isp = bus_read<4>(0);
  cpu.pc = bus_read<4>(4);
  if (cpu.pc & 1) cpu.halted = 1;  // its first fetch would fault inside reset
  refresh_events();
}

[[noreturn]] void address_fault(uint32_t a, bool write, Access space, uint32_t stacked_pc, uint16_t stacked_ir,
                                int cycles_before) {
  if (in_group0) halt();
  if (cycles_before != kCyclesAsCharged && !is_020()) use_cycles(cycles_before - op_tables[0].cycles[cpu.ir]);
  in_group0 = true;
  unsigned fc = (cpu.flag_s ? 4u : 0u) | space;
  uint16_t sr = enter_exception();
  if (is_020()) {
    // Short bus cycle fault frame; only instruction fetches fault here.
    for (int i = 0; i < 4; i++) push16(0);  // internal registers, data output
    push32(0);
    push32(a);                              // data cycle fault address
    push16(0);                              // instruction pipe stage B
    push16(0);                              // stage C
    push16(0xA000 | (write ? 0 : 0x40) | fc);  // SSW: fault and rerun on stage C
    push16(0);                              // internal register
    push_frame(0xA, VEC_ADDRESS_ERROR, stacked_pc, sr);
  } else {
    push32(stacked_pc);
    push16(sr);
    push16(stacked_ir);
    push32(a);
    push16(uint16_t((stacked_ir & 0xFFE0) | (write ? 0 : 0x10) | fc));
  }
  load_vector(VEC_ADDRESS_ERROR);
  in_group0 = false;
  charge(50);
  throw InstructionAbort{};
}

[[noreturn]] void address_error(uint32_t a, bool write, Access space) {
  address_fault(a, write, space, cpu.pc, cpu.ir);
}

[[noreturn]] void jump_fault(uint32_t target) {
  address_fault(target, false, ACC_PROGRAM, is_020() ? target : cpu.pc, cpu.ir);
}

// Bytes each 68020 frame format occupies.
static int frame_size(unsigned format) {
  switch (format) {
    case 0x0: case 0x1: return 8;
    case 0x2: return 12;
    case 0x9: return 20;
    case 0xA: return 32;
    case 0xB: return 92;
    default: return 0;
  }
}

void return_from_exception() {
  if (!is_020()) {
    uint32_t sp = cpu.r[15];
    uint16_t sr = uint16_t(read16(sp));
    uint32_t pc = read32(sp + 2);
    cpu.r[15] = sp + 6;
    set_sr(sr);
    jump(pc);
    return;
  }
  for (;;) {
    uint32_t sp = cpu.r[15];
    uint16_t sr = uint16_t(read16(sp));
    uint32_t pc = read32(sp + 2);
    unsigned format = read16(sp + 6) >> 12;
    int size = frame_size(format);
    if (!size) {
      cpu.pc = cpu.ppc;
      exception_0(VEC_FORMAT_ERROR);
      return;
    }
    cpu.r[15] = sp + uint32_t(size);
    set_sr(sr);
    if (format != 1) {
      jump(pc);
      return;
    }
    // Throwaway frame: go on with the frame on the stack SR now selects.
  }
}

void stop(uint16_t sr) {
  cpu.stopped = 1;
  set_sr(sr);
}

uint32_t read_fc(unsigned, uint32_t a, int size) { return read_sized(a, size); }
void write_fc(unsigned, uint32_t a, uint32_t v, int size) { write_sized(a, v, size); }

}  // namespace m68k
