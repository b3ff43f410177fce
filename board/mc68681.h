// MC68681 DUART of the sound board: the counter/timer behind the sound CPU's
// level-6 interrupt, the output port whose bit 6 runs the effects DSP, and the
// two transmitters' status timing. Receivers are not modelled.
//
// Time is the sound board's clock in cycles of the 15,238,090 Hz sound clock;
// the DUART's own crystal is 4 MHz. Event times are doubles.
#pragma once

#include <cstdint>

struct duart_channel_t {
  uint8_t mr[2];     // mode registers 1 and 2
  uint8_t csr;       // clock select; the low nibble clocks the transmitter
  uint8_t mr_ptr;    // mode register the next access uses
  uint8_t tx_on;     // transmitter enabled
  double tx_ready;   // sound time at which the last character has gone
};

struct duart_t {
  uint8_t acr;       // bit 7 baud-rate set, bits 6-4 counter/timer mode and source
  uint8_t isr;       // bit 0 transmitter A ready, bit 3 counter ready, bit 4 transmitter B ready
  uint8_t imr;
  uint8_t ivr;       // vector answered to the level-6 acknowledge
  uint8_t opr;       // output port
  uint8_t opcr;      // bits 3-2 = 01 route the counter/timer to output bit 3
  uint16_t ct;       // counter/timer preload
  uint8_t toggle;    // phase of the timer's square wave
  uint8_t running;   // counter/timer produces events
  uint8_t acked;     // level 6 acknowledged and not yet found inactive
  double next_event; // sound time of the counter/timer's next event
  duart_channel_t chan[2];
};

// Register numbers that act on the ES5505/ES5510 side of the board.
enum : int {
  DUART_SET_OPR = 14,  // write: set output port bits; read: start counter
  DUART_CLR_OPR = 15,  // write: reset output port bits; read: stop counter
};

// Reset state: everything zero, vector 0x0F.
void duart_init(duart_t *d);

// Advances the counter/timer and the transmitter-ready bits to sound time t.
void sync_duart(duart_t *d, uint64_t t);

// Register r (0-15) read or written at sound time now; both bring the DUART
// to now first. The caller re-evaluates the interrupt after a write and after
// a read of DUART_CLR_OPR.
uint8_t duart_read(duart_t *d, int r, uint64_t now);
void duart_write(duart_t *d, int r, uint8_t v, uint64_t now);

// The interrupt line: 6 while a status bit is unmasked, else 0 (and the
// acknowledge latch is dropped).
unsigned duart_irq_level(duart_t *d);

// True while an enabled transmitter whose ready bit is unmasked has still to
// become ready after sound time t: the interrupt may then rise between two
// timer events.
bool duart_tx_irq_ahead(const duart_t *d, uint64_t t);

// The effects DSP's halt line: 1 while output port bit 6 is 0.
inline uint8_t duart_dsp_halt(const duart_t *d) { return (d->opr & 0x40) ? 0 : 1; }
