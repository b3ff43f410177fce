/*
 * Models the serial chip's counter/timer and two transmitters by computing when things finish
 * instead of ticking them. A pending moment is kept as an absolute time in sound cycles:
 * next_event for the counter, tx_ready for each transmitter. Register reads and writes first call
 * sync_duart, which replays the counter events due by then and refreshes the interrupt status, so
 * callers should pass times that do not go backwards. duart_irq_level works from the status left
 * by the last sync.
 */
#include "board/mc68681.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kSoundClock = 15238090.0;
// Compares later than any real time, so an event or character without a clock stays pending.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The two published baud-rate sets, by clock-select code 0-12. They are
// specified for a 3.6864 MHz crystal; the board runs the chip at 4 MHz.
constexpr uint32_t kBaud[2][13] = {
    {50, 110, 134, 200, 300, 600, 1200, 1050, 2400, 4800, 7200, 9600, 38400},
    {75, 110, 134, 150, 300, 600, 1200, 2000, 2400, 4800, 1800, 9600, 19200},
};

unsigned ct_mode(const duart_t *d) { return (d->acr >> 4) & 7; }

// Counter/timer source in Hz: crystal/16, nothing (the external inputs are
// unconnected on this board), or the crystal itself.
uint32_t ct_source(const duart_t *d) {
  unsigned m = ct_mode(d);
  if ((m & 3) == 3) return 250000;
  if (m == 1 || m == 2) return 0;
  return 4000000;
}

// One source tick in sound cycles, 0 without a clock.
double ct_tick(const duart_t *d) {
  unsigned m = ct_mode(d);
  if ((m & 3) == 3) return 60.95236;
  if (m == 1 || m == 2) return 0.0;
  return 3.8095225;
}

bool timer_mode(const duart_t *d) { return d->acr & 0x40; }
bool ct_on_output(const duart_t *d) { return (d->opcr & 0x0C) == 0x04; }
// A zero preload counts as one tick; otherwise next_event would stop advancing in timer mode and
// the loop in sync_duart would not end.
unsigned preload(const duart_t *d) { return d->ct ? d->ct : 1; }

void start_counter(duart_t *d, double now) {
  d->toggle = 0;
  double tick = ct_tick(d);
  d->running = tick > 0.0;
  if (d->running) d->next_event = now + preload(d) * tick;
}

// In timer mode this only clears the interrupt, and the timer runs on.
void stop_counter(duart_t *d) {
  if (!timer_mode(d)) {
    d->running = 0;
    if (ct_on_output(d)) d->opr &= ~0x08;
  }
  d->isr &= ~0x08;
}

// Ticks left until the next event, as the counter registers show them.
uint32_t counter_value(const duart_t *d, double now) {
  if (!d->running) return 0;
  // With a preload of 100 at 4 MHz, 100 sound cycles after the start leave 280.95 cycles, or 73.75
  // ticks, read as 73.
  double c = (d->next_event - now) * ct_source(d) / kSoundClock;
  return std::isfinite(c) && c >= 0.0 ? static_cast<uint32_t>(c) : 0;
}

void ack_event(duart_t *d) {
  if (timer_mode(d)) {
    // Each timer event is half an output period, so the interrupt is raised on every second one.
    d->toggle ^= 1;
    if (ct_on_output(d)) d->opr ^= 0x08;
    if (d->toggle == 0) d->isr |= 0x08;
    d->next_event += preload(d) * ct_tick(d);
  } else {
    if (ct_on_output(d)) d->opr |= 0x08;
    if (d->toggle == 0) d->isr |= 0x08;
    double tick = ct_tick(d);
    // After expiring, the counter runs on for 65535 ticks to its next event.
    d->next_event = tick > 0.0 ? d->next_event + 65535 * tick : kNever;
  }
}

// Transmitter bit clock in Hz, 0 when it has no clock.
uint32_t tx_rate(const duart_t *d, const duart_channel_t *c) {
  unsigned k = c->csr & 0x0F;
  // The product needs 64 bits: 38400 * 4000000 exceeds 32. Code 11 gives 9600 * 4000000 / 3686400
  // = 10416.
  if (k <= 12) return static_cast<uint32_t>(uint64_t{kBaud[d->acr >> 7][k]} * 4000000 / 3686400);
  if (k == 13) return ct_source(d) / (d->ct ? d->ct * 32u : 32u);
  return k == 14 ? 62500 : 1000000;
}

void transmit(const duart_t *d, duart_channel_t *c, double now) {
  if (!c->tx_on) return;
  // Start, data, stop and optional parity bits: a mode byte of 0x13 gives 3 + 7 + 0 = 10.
  unsigned bits = (c->mr[0] & 3) + 7 + ((c->mr[0] & 0x18) == 0x10 ? 0 : 1);
  uint32_t rate = tx_rate(d, c);
  c->tx_ready = rate ? now + kSoundClock / rate * bits : kNever;
}

void command(duart_channel_t *c, uint8_t v) {
  unsigned misc = (v >> 4) & 7;
  if (misc == 3) {  // reset transmitter
    c->tx_on = 0;
    c->tx_ready = 0.0;
    return;
  }
  if (misc == 1) c->mr_ptr = 0;
  // Disable wins when both enable bits are set.
  if (v & 0x08) {
    c->tx_on = 0;
    c->tx_ready = 0.0;
  } else if (v & 0x04) {
    c->tx_on = 1;
  }
}

bool tx_idle(const duart_channel_t *c, double now) { return c->tx_on && c->tx_ready <= now; }

void write_acr(duart_t *d, uint8_t v, double now) {
  uint8_t old = d->acr;
  d->acr = v;
  // Entering timer mode starts it at once from the current preload; leaving it stops the count
  // until a start read.
  if ((old ^ v) & 0x40) {
    if (v & 0x40) {
      d->toggle = 0;
      d->running = 1;
      double source = (v & 0x70) == 0x70 ? 250000.0 : 4000000.0;
      d->next_event = now + preload(d) * kSoundClock / source;
    } else {
      d->running = 0;
    }
  } else if (ct_mode(d) == 1 || ct_mode(d) == 2) {
    d->running = 0;
  }
}

}  // namespace

void duart_init(duart_t *d) {
  std::memset(d, 0, sizeof *d);
  d->ivr = 0x0F;
}

void sync_duart(duart_t *d, uint64_t t) {
  double now = static_cast<double>(t);
  while (d->running && d->next_event <= now) ack_event(d);
  // Transmitter bits follow the present state, while the counter bit stays latched until
  // stop_counter clears it.
  d->isr = (d->isr & ~0x11) | (tx_idle(&d->chan[0], now) ? 0x01 : 0) |
           (tx_idle(&d->chan[1], now) ? 0x10 : 0);
}

uint8_t duart_read(duart_t *d, int r, uint64_t t) {
  sync_duart(d, t);
  double now = static_cast<double>(t);
  duart_channel_t *c = &d->chan[r >> 3];
  switch (r) {
    case 0:
    case 8: {
      uint8_t v = c->mr[c->mr_ptr];
      // The pointer stays on the second mode register until command 1 resets it.
      c->mr_ptr = 1;
      return v;
    }
    case 1:
    case 9: return tx_idle(c, now) ? 0x0C : 0x00;
    case 4: return 0x0F;
    case 5: return d->isr;
    case 6: return static_cast<uint8_t>(counter_value(d, now) >> 8);
    case 7: return static_cast<uint8_t>(counter_value(d, now));
    case 12: return d->ivr;
    case 13: return d->acked ? 0xBF : 0xFF;  // input bit 6 low while acknowledged
    case DUART_SET_OPR: start_counter(d, now); return 0xFF;
    case DUART_CLR_OPR: stop_counter(d); return 0xFF;
    case 3:
    case 11: return 0x00;
    default: return 0xFF;
  }
}

void duart_write(duart_t *d, int r, uint8_t v, uint64_t t) {
  // Events already due must run under the old settings before the write changes them.
  sync_duart(d, t);
  double now = static_cast<double>(t);
  duart_channel_t *c = &d->chan[r >> 3];
  switch (r) {
    case 0:
    case 8:
      c->mr[c->mr_ptr] = v;
      c->mr_ptr = 1;
      break;
    case 1:
    case 9: c->csr = v; break;
    case 2:
    case 10: command(c, v); break;
    case 3:
    case 11: transmit(d, c, now); break;
    case 4: write_acr(d, v, now); break;
    case 5: d->imr = v; break;
    case 6: d->ct = static_cast<uint16_t>((d->ct & 0x00FF) | v << 8); break;
    case 7: d->ct = static_cast<uint16_t>((d->ct & 0xFF00) | v); break;
    case 12: d->ivr = v; break;
    case 13: d->opcr = v; break;
    case DUART_SET_OPR: d->opr |= v; break;
    case DUART_CLR_OPR: d->opr &= ~v; break;
    default: break;
  }
  // Shows the write's effect on transmitter status at once.
  sync_duart(d, t);
}

unsigned duart_irq_level(duart_t *d) {
  if (d->isr & d->imr) return 6;
  // The acknowledge lasts until no enabled interrupt is pending.
  d->acked = 0;
  return 0;
}

bool duart_tx_irq_ahead(const duart_t *d, uint64_t t) {
  const double now = static_cast<double>(t);
  auto ahead = [&](const duart_channel_t &c, uint8_t bit) { return (d->imr & bit) && c.tx_on && c.tx_ready > now; };
  return ahead(d->chan[0], 0x01) || ahead(d->chan[1], 0x10);
}
