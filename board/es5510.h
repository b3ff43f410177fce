// ES5510 effects DSP: a 24-bit processor with a 160-instruction program, 192
// registers, a multiply-accumulator, an ALU and 1 M words of delay RAM. It runs
// its whole program once per ES5505 sample over three stereo input pairs and
// leaves one stereo pair in its output registers. The sound CPU loads it
// through 256 byte-wide host registers.
//
// Values are 24-bit two's complement in the low bits of 32-bit words.
#pragma once

#include <cstdint>

// Condition-code bits (registers 250/251 show them in bits 23-19).
enum : uint8_t {
  ES5510_N = 0x80,
  ES5510_C = 0x40,
  ES5510_V = 0x20,
  ES5510_LT = 0x10,  // N xor V of the raw result
  ES5510_Z = 0x08,
};

// The program position and the work in flight between instructions (and
// from one pass into the next). Only passes touch it, which keep it in locals.
struct es5510_pipe_t {
  uint32_t pc;  // next instruction of the pass
  // The ALU and MAC work issued by the previous instruction.
  uint8_t alu_dest, alu_dest_sel, alu_op, alu_pending, alu_ccr_write;
  uint32_t alu_a, alu_b;
  uint8_t mac_dest, mac_dest_sel, mac_pending, mac_accumulate;
  uint32_t mac_c, mac_d;
  // Delay-RAM accesses of the previous instruction and of the one before it.
  uint32_t ram_addr, ram_op;
  uint8_t ram_io;
  uint32_t ram_addr2, ram_op2;
  uint8_t ram_io2;
};

struct es5510_t {
  uint32_t gpr[192];
  uint64_t instr[160];  // 48-bit instructions
  uint16_t dram[0x100000];
  int16_t ser[8];       // 0-5 the three input pairs (left, right), 6-7 the output
  uint16_t dil;         // last word read from delay RAM
  uint16_t dol[2];      // delay-out queue
  int32_t dol_count;
  uint32_t gpr_latch;   // host transfer latches
  uint32_t dil_latch;
  uint32_t dol_latch;
  uint32_t dadr_latch;
  uint64_t instr_latch;
  uint8_t ram_sel;      // host delay-RAM direction: 1 read, 0 write
  uint8_t halted;
  uint8_t pass_done;    // the next pass starts at instruction 0
  uint8_t host_serial;
  uint32_t mem_mask;
  uint32_t mem_inc;
  uint32_t mem_shift;
  uint32_t mac_shift;   // the product is scaled by 2^mac_shift
  uint32_t dlength;
  uint32_t abase;
  uint32_t bbase;
  uint32_t sigreg;
  uint32_t dbase;       // delay-line base, moved down once per pass
  uint8_t ccr;
  uint8_t cmr;          // bits 7-3 the flags tested, bit 2 the sense
  int64_t acc;          // MAC accumulator
  uint8_t mac_overflow; // the last MAC result left the signed 48-bit range
  es5510_pipe_t pipe;
};

void es5510_init(es5510_t *d);
// One pass of the program over ser[0..5]; the output is left in ser[6..7].
// A halted DSP changes nothing.
void es5510_run_frame(es5510_t *d);
void es5510_host_write(es5510_t *d, int r, uint8_t v);
// Reads touch no state: registers above 17 are constants.
uint8_t es5510_host_read(const es5510_t *d, int r);

// Builds one instruction word from its fields (program loaders and tests).
// sel indexes the operand/destination table, ram the delay-RAM control.
constexpr uint64_t es5510_instr(unsigned dreg, unsigned creg, unsigned breg, unsigned areg,
                                unsigned op, unsigned sel, bool cond, bool accumulate,
                                unsigned ram) {
  return uint64_t{dreg & 0xFF} << 40 | uint64_t{creg & 0xFF} << 32 | uint64_t{breg & 0xFF} << 24 |
         uint64_t{areg & 0xFF} << 16 | uint64_t{op & 15} << 12 | uint64_t{sel & 15} << 8 |
         uint64_t{cond} << 7 | uint64_t{accumulate} << 6 | uint64_t{ram & 7} << 3;
}
