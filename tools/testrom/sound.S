| Sound program of the test ROM set (68000, seen by the sound CPU at
| 0xC00000). The sound board copies the first 8 bytes (stack pointer and
| program counter) into sound RAM, where the CPU fetches them on reset.
|
| Boots, loads an echo into the effects DSP through its host interface,
| starts the DUART timer (1 kHz, level 6) and sleeps between its interrupts.
| Each tick it answers the main CPU's ping (testrom.h), carries out a sound
| command from its mailbox (sound_map.h), notes voices that ended, and plays
| its demo: a sine on the dry pair, a triangle through the echo and a
| one-shot every half second, until the QUIET command silences it.

#include "testrom.h"
#include "sound_map.h"

#define ES_REG(r) (0x00200000 + 2 * (r))
#define ES_CR ES_REG(0)
#define ES_FC ES_REG(1)
#define ES_START ES_REG(2)	/* high half, then the low half at +2 */
#define ES_END ES_REG(4)
#define ES_K2 ES_REG(6)
#define ES_K1 ES_REG(7)
#define ES_LVOL ES_REG(8)
#define ES_RVOL ES_REG(9)
#define ES_ACCUM ES_REG(10)
#define ES_ACTIVE ES_REG(13)
#define ES_IRQV ES_REG(14)
#define ES_PAGE ES_REG(15)
#define ES_BANK(v) (0x00300001 + 2 * (v))
#define DSP_HOST 0x00260001	/* host register r at DSP_HOST + 2r */
#define DUART(r) (0x00280001 + 2 * (r))
#define VOLUME_LATCH 0x00340000
#define VOLUME_DATA 0x00340002

#define MB(i) TR_MB_SOUND(i)
#define OP_QUIET 7		/* stops every voice and the demo */

| Variables in sound RAM, above the vectors.
#define TICKS 0x00000400	/* long: timer interrupts */
#define QUIET 0x00000404	/* byte: demo off */

#define DEMO_ONESHOT_EVERY 500	/* ticks */

	.text
	.long	TR_SOUND_STACK_TOP
	.long	start

	.globl	start
start:
	move.w	#0x2700,%sr
	lea	8,%a0			| vectors 2-255 live in sound RAM
	move.w	#254 - 1,%d0
1:	move.l	#fault,(%a0)+
	dbra	%d0,1b
	move.l	#timer,4 * TR_SND_VECTOR
	clr.l	TICKS
	clr.b	QUIET
	move.b	MB(TR_MB_COMMAND),MB(TR_MB_ACK)
	move.b	MB(TR_SND_SEQ),MB(TR_SND_DONE)

	lea	echo_program,%a1
	bsr	dsp_load
	bsr	demo_start

	move.b	#TR_SND_VECTOR,DUART(12)
	move.b	#TR_SND_TIMER_CT >> 8,DUART(6)
	move.b	#TR_SND_TIMER_CT & 0xFF,DUART(7)
	move.b	#0x60,DUART(4)		| timer mode from the crystal: starts it
	move.b	#0x08,DUART(5)		| interrupt on counter ready
	move.w	#0x2000,%sr

loop:
	stop	#0x2000			| until the next timer tick
	addq.b	#1,MB(TR_MB_ALIVE)
	bsr	ping
	bsr	command
	bsr	voice_ends
	bsr	demo_tick
	bra	loop

| Level 6: the DUART's counter is ready. The stop-counter command clears it.
timer:
	tst.b	DUART(15)
	addq.l	#1,TICKS
	movem.l	%d0/%a0,-(%sp)
	move.l	TICKS,%d0
	lea	MB(TR_SND_TICKS),%a0
	movep.l	%d0,0(%a0)
	movem.l	(%sp)+,%d0/%a0
	rte

fault:
	stop	#0x2700
	bra	fault

| ---- Mailboxes -------------------------------------------------------------

| The main CPU's ping: a new sequence number asks for the argument inverted.
ping:
	move.b	MB(TR_MB_COMMAND),%d0
	cmp.b	MB(TR_MB_ACK),%d0
	beq	1f
	move.b	MB(TR_MB_ARG),%d1
	not.b	%d1
	move.b	%d1,MB(TR_MB_REPLY)
	move.b	%d0,MB(TR_MB_ACK)
1:	rts

command:
	move.b	MB(TR_SND_SEQ),%d0
	cmp.b	MB(TR_SND_DONE),%d0
	beq	9f
	move.b	%d0,-(%sp)
	moveq	#0,%d0
	move.b	MB(TR_SND_OP),%d0
	cmp.w	#OP_QUIET,%d0
	bhi	8f
	add.w	%d0,%d0
	move.w	commands(%pc,%d0.w),%d0
	jsr	commands(%pc,%d0.w)
8:	move.b	(%sp)+,MB(TR_SND_DONE)
9:	rts

commands:
	.word	cmd_none - commands	| 0: nothing
	.word	cmd_play - commands
	.word	cmd_stop - commands
	.word	cmd_dsp_load - commands
	.word	cmd_dsp_run - commands
	.word	cmd_volume - commands
	.word	cmd_active - commands
	.word	cmd_quiet - commands

cmd_none:
	rts

cmd_play:
	moveq	#0,%d1
	move.b	MB(TR_SND_VOICE),%d1
	moveq	#0,%d2
	move.b	MB(TR_SND_KIND),%d2
	moveq	#0,%d3
	move.b	MB(TR_SND_PAIR),%d3
	lea	MB(TR_SND_FC),%a0
	movep.w	0(%a0),%d4
	move.b	MB(TR_SND_LVOL),%d5
	move.b	MB(TR_SND_RVOL),%d6
	bra	play

cmd_stop:
	moveq	#0,%d1
	move.b	MB(TR_SND_VOICE),%d1
	bra	stop_voice

cmd_dsp_load:
	lea	echo_program,%a1
	tst.b	MB(TR_SND_VOICE)
	beq	dsp_load
	lea	full_program,%a1
	bra	dsp_load

cmd_dsp_run:
	tst.b	MB(TR_SND_ARG)
	beq	1f
	move.b	#0x40,DUART(14)		| output bit 6 set: the DSP runs
	rts
1:	move.b	#0x40,DUART(15)
	rts

cmd_volume:
	move.b	MB(TR_SND_ARG),VOLUME_LATCH
	move.b	MB(TR_SND_ARG2),VOLUME_DATA
	rts

cmd_active:
	moveq	#0,%d0
	move.b	MB(TR_SND_ARG),%d0
	move.w	%d0,ES_ACTIVE
	rts

cmd_quiet:
	st	QUIET
	moveq	#31,%d1
1:	bsr	stop_voice
	dbra	%d1,1b
	rts

| A voice that ended with its request enabled is latched in the interrupt
| vector register; reading it clears the latch.
voice_ends:
	move.w	ES_IRQV,%d0
	btst	#7,%d0
	bne	1f
	addq.b	#1,MB(TR_SND_ENDED)
	move.b	%d0,MB(TR_SND_LAST_END)
1:	rts

| ---- Demo ------------------------------------------------------------------

demo_start:
	moveq	#0,%d1			| voice 0: sine on the dry pair
	moveq	#TR_KIND_SINE,%d2
	moveq	#0,%d3
	move.w	#1024,%d4
	move.b	#0xA0,%d5
	move.b	#0xA0,%d6
	bsr	play
	moveq	#1,%d1			| voice 1: triangle through the echo
	moveq	#TR_KIND_TRIANGLE,%d2
	moveq	#1,%d3
	move.w	#2048,%d4
	move.b	#0x98,%d5
	move.b	#0x98,%d6
	bra	play

demo_tick:
	tst.b	QUIET
	bne	1f
	move.l	TICKS,%d0
	divu	#DEMO_ONESHOT_EVERY,%d0
	swap	%d0
	tst.w	%d0
	bne	1f
	moveq	#2,%d1			| voice 2: the one-shot, dry
	moveq	#TR_KIND_ONESHOT,%d2
	moveq	#0,%d3
	move.w	#1024,%d4
	move.b	#0xB0,%d5
	move.b	#0xB0,%d6
	bra	play
1:	rts

| ---- ES5505 voices ---------------------------------------------------------

| Plays voice d1 (0-31): sound d2 (TR_KIND_*), output pair d3, frequency
| d4, volumes d5 (left) and d6 (right). The filter is set wide open.
play:
	andi.w	#31,%d1
	andi.w	#3,%d2
	andi.w	#3,%d3
	move.w	%d1,ES_PAGE
	move.w	#3,ES_CR		| stopped while it is set up
	mulu	#12,%d2
	lea	sounds,%a1
	add.w	%d2,%a1
	move.w	(%a1)+,%d0
	lea	ES_BANK(0),%a0
	add.w	%d1,%a0
	add.w	%d1,%a0
	move.b	%d0,(%a0)
	move.w	(%a1)+,%d7		| control bits of the sound
	move.l	(%a1)+,%d0
	move.l	%d0,ES_START		| high half, then low half
	move.l	%d0,ES_ACCUM
	move.l	(%a1)+,ES_END
	move.w	%d4,ES_FC
	move.w	#0xFFF0,ES_K1
	move.w	#0xFFF0,ES_K2
	lsl.w	#8,%d5
	move.w	%d5,ES_LVOL
	lsl.w	#8,%d6
	move.w	%d6,ES_RVOL
	moveq	#32,%d0			| the filter state starts from silence
	add.w	%d1,%d0
	move.w	%d0,ES_PAGE
	lea	ES_REG(1),%a0
	moveq	#6 - 1,%d0
1:	move.w	#0,(%a0)+
	dbra	%d0,1b
	move.w	%d1,ES_PAGE
	lsl.w	#8,%d3			| output pair in bits 9-8
	or.w	%d3,%d7
	ori.w	#0x0C00,%d7		| filter: four low-pass poles
	move.w	%d7,ES_CR
	rts

| Sets voice d1's stop bits.
stop_voice:
	move.w	%d1,ES_PAGE
	move.w	ES_CR,%d0
	ori.w	#3,%d0
	move.w	%d0,ES_CR
	rts

| Per sound: bank, control bits, start and end addresses (1/512 sample).
sounds:
	.word	0, 0x0008		| sine: forward loop over one period
	.long	0, TR_SINE_PERIOD << 9
	.word	TR_RAMP_BANK, 0x0008	| ramp: forward loop
	.long	0, TR_RAMP_PERIOD << 9
	.word	TR_RAMP_BANK, 0x0018	| triangle: bidirectional loop
	.long	TR_TRI_START << 9, TR_TRI_END << 9
	.word	TR_ONESHOT_BANK, 0x0020	| one-shot: no loop, request at the end
	.long	0, TR_ONESHOT_LENGTH << 9

| ---- ES5510 effects DSP ----------------------------------------------------

| Loads the program at a1 with the DSP halted: every instruction together
| with the register of its number (the delay address it uses), then the
| registers of dsp_registers. Clears the delay RAM and lets the DSP run.
dsp_load:
	move.b	#0x40,DUART(15)		| output bit 6 clear: halted
	lea	DSP_HOST,%a0
	move.w	(%a1)+,%d2
	subq.w	#1,%d2
	moveq	#0,%d1
1:	move.l	(%a1)+,%d0
	movep.l	%d0,-2(%a0)		| registers 0-2: the register latch
	move.w	(%a1)+,%d0
	movep.w	%d0,2 * 3(%a0)		| 3-8: the instruction latch
	move.l	(%a1)+,%d0
	movep.l	%d0,2 * 5(%a0)
	move.b	%d1,2 * 224(%a0)	| instruction and register d1
	addq.b	#1,%d1
	dbra	%d2,1b
	lea	dsp_registers,%a1
2:	move.w	(%a1)+,%d1
	bmi	3f
	move.l	(%a1)+,%d0
	movep.l	%d0,-2(%a0)
	move.b	%d1,2 * 160(%a0)	| register d1 from the latch
	bra	2b
3:	move.b	#0,2 * 31(%a0)		| halted: counts as a finished pass
	move.b	#0x02,2 * 18(%a0)	| so the delay RAM can be cleared
	move.b	#0x40,DUART(14)
	rts

#define UNITY 160	/* 0x400000: x 1 with the MAC's shift of 2 */
#define HALF 161
#define SMALL 162
#define ZERO 255	/* reads 0, ignores writes */
#define MAC_HIGH 243
#define IN1_R 234
#define IN1_L 235
#define OUT_R 240
#define OUT_L 241
#define RIGHT 16384	/* the right channel's half of the delay line */
#define TAP_STEP 37

dsp_registers:
	.word	244			| memory size: word addressing
	.long	0
	.word	245			| delay line of 32 K words
	.long	0x7FFF
	.word	248
	.long	0
	.word	UNITY
	.long	0x400000
	.word	HALF
	.long	0x200000
	.word	SMALL
	.long	0x004000
	.word	-1

| One instruction (fields D, C, B, A, ALU op, select, MAC accumulate, delay
| control) with the value of the register of its number. Selects used: 0
| registers, 3 MAC operand from the delay-in latch, 7 ALU result to the
| register and the delay-out queue. Op 9 moves, 15 ends the pass.
.macro	DSPI d, c, b, a, op, sel, acc, ram, reg
	.long	\reg
	.word	(\d << 8) + \c
	.word	(\b << 8) + \a
	.word	(\op << 12) + (\sel << 8) + (\acc << 6) + (\ram << 3)
.endm
| Keeps the accumulator (adds 0 x 0) and reads the delay line at reg.
.macro	DSP_NOP reg=0
	DSPI	ZERO, ZERO, ZERO, ZERO, 9, 0, 1, 0, \reg
.endm
| One channel: the input at unity, the delayed output (read two steps
| earlier at base + TR_ECHO_DELAY) at half, `taps` further taps at 1/256,
| the sum to the output and into the delay line at base.
.macro	ECHO input, output, base, taps
	DSPI	UNITY, \input, ZERO, ZERO, 9, 0, 0, 0, \base+TR_ECHO_DELAY
	DSP_NOP	\base+TR_ECHO_DELAY+TAP_STEP
	DSPI	HALF, ZERO, ZERO, ZERO, 9, 3, 1, 0, \base+TR_ECHO_DELAY+2*TAP_STEP
	.set	tap, 3
	.rept	\taps
	DSPI	SMALL, ZERO, ZERO, ZERO, 9, 3, 1, 0, \base+TR_ECHO_DELAY+tap*TAP_STEP
	.set	tap, tap + 1
	.endr
	DSPI	ZERO, ZERO, MAC_HIGH, \output, 9, 7, 1, 1, \base
.endm

echo_program:
	.word	9
	ECHO	IN1_L, OUT_L, 0, 0
	ECHO	IN1_R, OUT_R, RIGHT, 0
	DSPI	ZERO, ZERO, ZERO, ZERO, 15, 0, 0, 0, 0

| 160 instructions: two channels of 78, three that do nothing, the END.
full_program:
	.word	160
	ECHO	IN1_L, OUT_L, 0, 74
	DSP_NOP
	DSP_NOP
	ECHO	IN1_R, OUT_R, RIGHT, 74
	DSP_NOP
	DSPI	ZERO, ZERO, ZERO, ZERO, 15, 0, 0, 0, 0
