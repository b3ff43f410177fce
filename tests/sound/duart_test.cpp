// The DUART on its own, with sound time passed explicitly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/mc68681.h"
#include "tests/sound/case_name.h"

namespace {

constexpr double kNever = -1.0;

// Counter/timer periods: when the counter-ready bit first comes and how long
// until it comes again, in sound cycles, after ct and ACR are written and the
// start command is read at time 0.
struct TimerCase {
  const char *name;
  uint8_t acr;
  uint16_t ct;
  double first;
  double again;
};

const TimerCase kTimerCases[] = {
    // Timer mode sets the bit once per square-wave period: two events of ct ticks.
    {"timer 4 MHz ct 100", 0x60, 100, 761.9045, 761.9045},
    {"timer ct 0 runs as ct 1", 0x60, 0, 7.619045, 7.619045},
    {"timer crystal/16 ct 10", 0x70, 10, 1219.0472, 1219.0472},
    // Counter mode: ct ticks to the first terminal count, then 65,535 ticks each.
    {"counter crystal/16 ct 10", 0x30, 10, 609.5236, 65535 * 60.95236},
    {"counter 4 MHz ct 1000", 0x00, 1000, 3809.5225, 65535 * 3.8095225},
    // Sources that are not modelled leave the counter stopped.
    {"counter source 1 has no clock", 0x10, 10, kNever, kNever},
    {"counter source 2 has no clock", 0x20, 10, kNever, kNever},
};

class DuartTimer : public testing::TestWithParam<TimerCase> {};

bool ready_at(duart_t *d, double t) {
  sync_duart(d, static_cast<uint64_t>(t));
  return d->isr & 0x08;
}

TEST_P(DuartTimer, CounterReadyComesOnTime) {
  const TimerCase &c = GetParam();
  duart_t d;
  duart_init(&d);
  duart_write(&d, 6, c.ct >> 8, 0);
  duart_write(&d, 7, c.ct & 0xFF, 0);
  duart_write(&d, 4, c.acr, 0);
  duart_read(&d, DUART_SET_OPR, 0);  // start counter
  if (c.first == kNever) {
    EXPECT_FALSE(d.running);
    EXPECT_FALSE(ready_at(&d, 1e7));
    return;
  }
  double first = std::ceil(c.first), again = std::ceil(c.first + c.again);
  EXPECT_FALSE(ready_at(&d, first - 1));
  EXPECT_TRUE(ready_at(&d, first));
  d.isr &= ~0x08;
  EXPECT_FALSE(ready_at(&d, again - 1));
  EXPECT_TRUE(ready_at(&d, again));
}

INSTANTIATE_TEST_SUITE_P(Periods, DuartTimer, testing::ValuesIn(kTimerCases), case_name<TimerCase>);

// Register side effects as scripts of accesses at given sound times.
enum Kind { W, R, ACK, IRQ };
struct Step {
  Kind kind;
  int reg;        // W, R
  int value;      // W: written; R: expected; IRQ: expected level
  uint64_t time;  // W, R
};
struct ScriptCase {
  const char *name;
  std::vector<Step> steps;
};

// 9600 baud from set 1 at the 4 MHz crystal is a 10,416 Hz bit clock.
constexpr uint64_t kTenBits = static_cast<uint64_t>(15238090.0 / 10416 * 10);

const ScriptCase kScripts[] = {
    {"counter registers read 0 while stopped", {{W, 6, 0x12, 0}, {W, 7, 0x34, 0}, {R, 6, 0, 5}, {R, 7, 0, 5}}},
    {"counter registers count down the ticks left",
     {{W, 7, 10, 0}, {W, 4, 0x30, 0}, {R, DUART_SET_OPR, 0xFF, 0}, {R, 6, 0, 300}, {R, 7, 5, 300}}},
    {"stop in timer mode only clears the ready bit",
     {{W, 7, 1, 0}, {W, 4, 0x60, 0}, {R, 5, 0x08, 8}, {R, DUART_CLR_OPR, 0xFF, 8}, {R, 5, 0x00, 8},
      {R, 5, 0x08, 16}}},
    {"stop in counter mode stops the counter",
     {{W, 7, 1, 0}, {W, 4, 0x00, 0}, {R, DUART_SET_OPR, 0xFF, 0}, {R, DUART_CLR_OPR, 0xFF, 1},
      {R, 5, 0x00, 100000}, {R, 7, 0, 100000}}},
    {"command 0x30 disables the transmitter and clears its time",
     {{W, 0, 0x13, 0}, {W, 1, 0xBB, 0}, {W, 2, 0x04, 0}, {R, 1, 0x0C, 0}, {W, 3, 'x', 10},
      {R, 1, 0x00, 11}, {W, 2, 0x30, 12}, {R, 1, 0x00, 12}, {W, 2, 0x04, 13}, {R, 1, 0x0C, 13}}},
    {"command 0x14 resets the mode pointer and enables",
     {{W, 0, 0x13, 0}, {W, 0, 0x07, 0}, {R, 0, 0x07, 0}, {W, 2, 0x14, 0}, {R, 0, 0x13, 0},
      {R, 0, 0x07, 0}, {R, 1, 0x0C, 0}}},
    {"a character at 9600 baud, 8 bits, no parity keeps the status at 0 for 10 bit times",
     {{W, 4, 0x80, 0}, {W, 0, 0x13, 0}, {W, 1, 0xBB, 0}, {W, 2, 0x04, 0}, {W, 3, 'x', 1000},
      {R, 1, 0x00, 1000 + kTenBits}, {R, 1, 0x0C, 1000 + kTenBits + 1}, {R, 5, 0x01, 1000 + kTenBits + 1}}},
    {"status bits follow the transmitters", {{W, 10, 0x04, 0}, {R, 5, 0x10, 0}, {W, 10, 0x08, 1}, {R, 5, 0x00, 1}}},
    {"input port reads 0xBF from the acknowledge until no interrupt is found",
     {{W, 5, 0x08, 0}, {W, 7, 1, 0}, {W, 4, 0x60, 0}, {R, 13, 0xFF, 8}, {IRQ, 0, 6, 0}, {ACK, 0, 0, 0},
      {R, 13, 0xBF, 8}, {IRQ, 0, 6, 0}, {R, 13, 0xBF, 8}, {R, DUART_CLR_OPR, 0xFF, 8}, {IRQ, 0, 0, 0},
      {R, 13, 0xFF, 8}}},
    {"masked status raises no interrupt", {{W, 7, 1, 0}, {W, 4, 0x60, 0}, {R, 5, 0x08, 8}, {IRQ, 0, 0, 0}}},
    {"fixed registers", {{R, 2, 0xFF, 0}, {R, 3, 0x00, 0}, {R, 4, 0x0F, 0}, {R, 12, 0x0F, 0}, {W, 12, 0x40, 0},
                         {R, 12, 0x40, 0}}},
};

class DuartRegisters : public testing::TestWithParam<ScriptCase> {};

TEST_P(DuartRegisters, Script) {
  duart_t d;
  duart_init(&d);
  int n = 0;
  for (const Step &s : GetParam().steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    switch (s.kind) {
      case W: duart_write(&d, s.reg, static_cast<uint8_t>(s.value), s.time); break;
      case R: EXPECT_EQ(duart_read(&d, s.reg, s.time), s.value); break;
      case ACK: d.acked = 1; break;
      case IRQ: EXPECT_EQ(duart_irq_level(&d), static_cast<unsigned>(s.value)); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DuartRegisters, testing::ValuesIn(kScripts), case_name<ScriptCase>);

TEST(DuartOutputPort, TimerTogglesBit3AndBit6RunsTheDsp) {
  duart_t d;
  duart_init(&d);
  EXPECT_EQ(duart_dsp_halt(&d), 1);
  duart_write(&d, 13, 0x04, 0);  // counter/timer on output bit 3
  duart_write(&d, 7, 100, 0);
  duart_write(&d, 4, 0x60, 0);
  sync_duart(&d, 381);
  EXPECT_EQ(d.opr & 0x08, 0x08);
  sync_duart(&d, 762);
  EXPECT_EQ(d.opr & 0x08, 0x00);
  duart_write(&d, DUART_SET_OPR, 0x40, 800);
  EXPECT_EQ(duart_dsp_halt(&d), 0);
  duart_write(&d, DUART_CLR_OPR, 0x40, 801);
  EXPECT_EQ(duart_dsp_halt(&d), 1);
}

}  // namespace
