/* What the test ROM set's sound program offers beyond the ping of testrom.h:
   its sound command mailbox and counters in shared RAM, its DUART timer, its
   sounds and the sample data they play. Shared by the 68k source, the sample
   generator and the tests. Plain defines only: the assembler includes it. */
#ifndef TVN_SOUND_MAP_H
#define TVN_SOUND_MAP_H

/* ---- Sound command mailbox (shared RAM byte offsets) ----
   The host fills the operands, then writes a new sequence number; the sound
   program carries the command out at its next timer tick and copies the
   sequence number to TR_SND_DONE. */
#define TR_SND_SEQ 0x710
#define TR_SND_DONE 0x711
#define TR_SND_OP 0x712
#define TR_SND_VOICE 0x713 /* voice 0-31; program number for TR_OP_DSP_LOAD */
#define TR_SND_KIND 0x714  /* TR_KIND_* */
#define TR_SND_PAIR 0x715  /* output pair 0-3: 0 dry, 1-3 the DSP's inputs */
#define TR_SND_FC 0x716    /* word, high byte first: frequency register */
#define TR_SND_LVOL 0x718
#define TR_SND_RVOL 0x719
#define TR_SND_ARG 0x71A   /* TR_OP_VOLUME: latch value; TR_OP_DSP_RUN: 1 run, 0 halt */
#define TR_SND_ARG2 0x71B  /* TR_OP_VOLUME: data value */

#define TR_OP_PLAY 1     /* voice, kind, pair, fc, lvol, rvol */
#define TR_OP_STOP 2     /* voice */
#define TR_OP_DSP_LOAD 3 /* halt the DSP, load program `voice`, run it */
#define TR_OP_DSP_RUN 4  /* arg */
#define TR_OP_VOLUME 5   /* electronic volume: control arg, then data arg2 */
#define TR_OP_ACTIVE 6   /* arg: active-voice register (voices 0..arg) */

/* ---- Counters the sound program keeps in shared RAM ---- */
#define TR_SND_TICKS 0x720    /* long, high byte first: timer interrupts taken */
#define TR_SND_ENDED 0x724    /* byte: voice-end requests seen */
#define TR_SND_LAST_END 0x725 /* byte: the voice of the last one */

/* ---- DUART timer ---- */
#define TR_SND_VECTOR 0x40      /* interrupt vector of the timer */
#define TR_SND_TIMER_CT 2000    /* timer mode from the 4 MHz crystal: 1 kHz */

/* ---- Sounds (TR_SND_KIND) and their sample data ----
   Samples are signed 8-bit in the high byte of each 16-bit word; the ROM set
   has nothing in the low bytes. Each bank is 2 MB, 1 M samples. */
#define TR_KIND_SINE 0     /* bank 0, forward loop over one period */
#define TR_KIND_RAMP 1     /* bank 1, forward loop: a sawtooth */
#define TR_KIND_TRIANGLE 2 /* bank 1, bidirectional loop over the ramp */
#define TR_KIND_ONESHOT 3  /* bank 2, plays once, then stops with a request */

#define TR_SINE_PERIOD 64   /* samples; amplitude 100, from sample 0 of bank 0 */
#define TR_RAMP_BANK 1
#define TR_RAMP_PERIOD 256  /* sample n: (n mod 256) - 128 */
/* The triangle turns at these ramp samples (values -126 and 122). Its start
   stays above any step, so a backward step never wraps below address 0. */
#define TR_TRI_START 258
#define TR_TRI_END 506
#define TR_ONESHOT_BANK 2
#define TR_ONESHOT_LENGTH 4096 /* a decaying 32-sample sine, then silence */

/* ---- Effects programs (TR_OP_DSP_LOAD) ----
   0: a stereo echo: the output is input pair 1 plus half of itself delayed
      by TR_ECHO_DELAY samples, the DSP's output at unity otherwise;
   1: the same echo with further taps filling all 160 instructions. */
#define TR_DSP_ECHO 0
#define TR_DSP_FULL 1
#define TR_ECHO_DELAY 3000

#endif
