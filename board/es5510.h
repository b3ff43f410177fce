// ES5510 effects DSP: a 24-bit processor with a 160-instruction program, 192
// registers, a multiply-accumulator, an ALU and 1 M words of delay RAM. It runs
// its whole program once per ES5505 sample over three stereo input pairs and
// leaves one stereo pair in its output registers. The sound CPU loads it
// through 256 byte-wide host registers; each instruction is decoded as it is
// loaded, and a pass decodes again any word stored in instr directly.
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

// Flags of a decoded instruction.
enum : uint16_t {
  ES5510_OP_CONDITIONAL = 1 << 0,
  ES5510_OP_ACCUMULATE = 1 << 1,
  ES5510_OP_ALU_IDLE = 1 << 2,     // the ALU work changes nothing: no register, queue or flag
  ES5510_OP_CCR_WRITE = 1 << 3,    // the ALU result sets the flags
  ES5510_OP_ALU_TO_DOL = 1 << 4,   // the ALU result into the delay-out queue (never for a compare)
  ES5510_OP_MAC_TO_DOL = 1 << 5,   // the MAC result into it
  ES5510_OP_SPECIAL_A = 1 << 6,    // the ALU destination has side effects (234-251)
  ES5510_OP_SPECIAL_C = 1 << 7,    // the MAC destination has side effects
  ES5510_OP_RAM_LOADS = 1 << 8,    // the delay-RAM access fills the delay-in latch (not a write)
  ES5510_OP_RAM_IO = 1 << 9,       // input/output: reads 0, touches no memory
  ES5510_OP_RAM_STORES = 1 << 10,  // a write to memory (not input/output)
  ES5510_OP_RAM_POPS = 1 << 11,    // drops the delay-out queue's oldest word (write or dump)
};

// One instruction decoded from its 48-bit word, as the passes run it.
// Registers are indices into a pass's register file of all 256 registers
// (the values of those above 191 kept current as they change), plus one
// slot that takes the writes the fixed registers ignore. An operand taken
// from the delay-in latch reads register 244, which shows the latch.
struct es5510_op_t {
  uint8_t src_a, src_b;   // ALU operands (255, reading 0, where the operation takes none)
  uint8_t src_c, src_d;   // MAC operands
  uint16_t dst_a, dst_c;  // ALU and MAC destinations (the sink where a result goes to no register)
  uint16_t flags;         // ES5510_OP_*
  uint8_t op;             // ALU operation
  uint8_t ram_base;       // delay-RAM address: 0 delay line, 1 table A, 2 table B, 3 input/output
};

// The program position and the work in flight between instructions, and
// from one pass into the next: the last two instructions issued, as they
// were decoded when issued (the host may rewrite the program between
// passes), with the operands and delay-RAM addresses they took.
struct es5510_pipe_t {
  uint32_t pc;  // next instruction of the pass
  es5510_op_t issued[2];  // [0] the previous instruction, [1] the one before it
  uint8_t alu_pending, mac_pending;
  uint32_t alu_a, alu_b;
  int64_t mac_product;  // of the MAC operands, scaled when the MAC works
  uint32_t ram_addr, ram_addr2;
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
  es5510_op_t prog[160];  // instr decoded
  uint64_t prog_word[160];  // the words prog was decoded from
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
