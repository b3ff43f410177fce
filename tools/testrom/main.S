| Main program of the test ROM set (68EC020, linked at 0).
|
| Boots from its vectors, sets up work RAM, keeps a boot counter in the
| EEPROM, fills video memory with a known content, starts the sound CPU and
| then runs one pass of its main loop per video frame: kick the watchdog,
| draw the video test scene when due, read and print the inputs, talk to the
| sound CPU through shared RAM.
| Addresses shared with the tests are in testrom.h.

#include "testrom.h"

#define SYSTEM_PORT 0x004A0000  /* system byte; data-out on bit 0; writes kick */
#define BUTTONS_PORT 0x004A0002
#define DIRS_PORT 0x004A0007
#define EE_PORT 0x004A0013
#define EE_CS 0x10
#define EE_CLK 0x08
#define EE_DI 0x04
#define SOUND_RELEASE 0x00C80000
#define PALETTE 0x00440000
#define SPRITES 0x00600000
#define PLAYFIELD 0x00610000
#define PIVOT 0x00630000
#define VIDEO_CTRL 0x00660000

| Set by the level-3 handler, taken by the main loop: one pass per frame.
#define FRAME_READY (TR_VARS_END - 1)

	.section .vectors,"ax"
	.long	TR_STACK_TOP
	.long	reset
	.rept	24			| vectors 2-25
	.long	fault
	.endr
	.long	irq2			| 26: autovector level 2
	.long	irq3			| 27: autovector level 3
	.rept	228			| vectors 28-255
	.long	fault
	.endr

	.text
	.globl	reset
reset:
	move.w	#0x2700,%sr
	addq.l	#1,TR_BOOTS
	tst.b	TR_STOP_KICK
	bne	halt
	lea	TR_VARS_START,%a0
	moveq	#(TR_VARS_END - TR_VARS_START) / 4 - 1,%d0
1:	clr.l	(%a0)+
	dbra	%d0,1b
	bsr	keep_setting
	bsr	video_init
	move.b	#0,SOUND_RELEASE
	move.l	#TR_MAGIC_VALUE,TR_MAGIC
	move.w	#0x2000,%sr

main_loop:
	tst.b	TR_SPIN
	bne	1f
	stop	#0x2000			| sleep until an interrupt
1:	tst.b	FRAME_READY
	beq	main_loop
	clr.b	FRAME_READY
	tst.b	TR_STOP_KICK
	bne	1f
	bsr	kick
1:	bsr	vs_poll			| the video test scene, when due (video_scene.S)
	bsr	show_inputs		| after the scene, which blanks the inputs' cells
	bsr	talk_to_sound
	jsr	nt_dispatch		| native-layer test routines (native_test.S)
	addq.l	#1,TR_FRAMES
	bra	main_loop

irq2:
	addq.l	#1,TR_IRQ2_COUNT
	rte

irq3:
	addq.l	#1,TR_IRQ3_COUNT
	st	FRAME_READY
	rte

| Any other exception: note its vector offset and halt for good.
fault:
	move.w	6(%sp),%d0
	andi.w	#0x0FFF,%d0
	move.w	%d0,TR_FAULT
halt:
	stop	#0x2700
	bra	halt

kick:
	move.b	#0,SYSTEM_PORT
	rts

| ---- Inputs --------------------------------------------------------------

show_inputs:
	move.w	BUTTONS_PORT,%d0
	move.w	%d0,TR_IN_BUTTONS
	move.b	SYSTEM_PORT,TR_IN_SYSTEM
	move.b	DIRS_PORT,TR_IN_DIRS
	lea	TR_TEXT_INPUTS,%a0
	moveq	#4,%d1
	bsr	print_hex
	move.w	#(TR_TEXT_ATTR << 8) + 0x20,(%a0)+	| a blank
	move.b	TR_IN_SYSTEM,%d0
	moveq	#2,%d1
	bsr	print_hex
	move.w	#(TR_TEXT_ATTR << 8) + 0x20,(%a0)+	| a blank
	move.b	TR_IN_DIRS,%d0
	moveq	#2,%d1
	bra	print_hex

| Prints the low d1 hex digits of d0 at a0, one text cell per digit, across
| a row. Leaves a0 after the last digit.
print_hex:
	move.l	%d0,%d2
	move.l	%d1,%d3
	lsl.l	#2,%d3
	ror.l	%d3,%d2			| first digit into bits 31-28 after one rol
	subq.w	#1,%d1
1:	rol.l	#4,%d2
	moveq	#0x0F,%d0
	and.b	%d2,%d0
	move.b	hex_digits(%pc,%d0.w),%d0
	move.b	#TR_TEXT_ATTR,(%a0)
	move.b	%d0,1(%a0)
	addq.l	#2,%a0
	dbra	%d1,1b
	rts
hex_digits:
	.ascii	"0123456789ABCDEF"

| ---- Sound CPU -----------------------------------------------------------

| One command in flight at a time: when the sound CPU has acknowledged the
| last one, check its reply and send the next (the argument before the
| sequence number, so the sound CPU never sees a half-written command).
talk_to_sound:
	move.b	TR_MB_MAIN(TR_MB_ACK),%d0
	cmp.b	TR_MB_MAIN(TR_MB_COMMAND),%d0
	bne	2f
	tst.l	TR_SOUND_SENT
	beq	1f
	move.b	TR_MB_MAIN(TR_MB_ARG),%d0
	not.b	%d0
	cmp.b	TR_MB_MAIN(TR_MB_REPLY),%d0
	bne	1f
	addq.l	#1,TR_SOUND_ANSWERED
1:	move.b	TR_FRAMES + 3,TR_MB_MAIN(TR_MB_ARG)
	addq.b	#1,TR_MB_MAIN(TR_MB_COMMAND)
	addq.l	#1,TR_SOUND_SENT
2:	rts

| ---- EEPROM --------------------------------------------------------------

| The setting kept across runs: a boot counter in one EEPROM word, counted
| from 0 when the chip is erased.
keep_setting:
	moveq	#TR_SETTING_WORD,%d0
	bsr	ee_read
	move.w	%d0,TR_SETTING_READ
	cmpi.w	#0xFFFF,%d0
	bne	1f
	moveq	#0,%d0
1:	addq.w	#1,%d0
	move.w	%d0,TR_SETTING_WRITTEN
	move.w	%d0,%d4
	bsr	ee_ewen
	moveq	#TR_SETTING_WORD,%d0
	move.w	%d4,%d1
	bsr	ee_write
	bra	ee_ewds

| Chip select low then high: the chip waits for a start bit.
ee_select:
	move.b	#0,EE_PORT
	move.b	#EE_CS,EE_PORT
	rts

ee_deselect:
	move.b	#0,EE_PORT
	rts

| Clocks out the low d1 bits of d0, most significant first.
ee_bits:
	subq.w	#1,%d1
1:	moveq	#EE_CS,%d2
	btst	%d1,%d0
	beq	2f
	ori.b	#EE_DI,%d2
2:	move.b	%d2,EE_PORT
	ori.b	#EE_CLK,%d2
	move.b	%d2,EE_PORT
	dbra	%d1,1b
	rts

| Start bit and an 8-bit command (opcode and address) in d0.
ee_command:
	bsr	ee_select
	ori.w	#0x100,%d0
	moveq	#9,%d1
	bra	ee_bits

| d0 = word at address d0.
ee_read:
	andi.w	#0x3F,%d0
	ori.w	#0x80,%d0
	bsr	ee_command
	moveq	#0,%d0
	moveq	#15,%d1
1:	move.b	#EE_CS,EE_PORT
	move.b	#EE_CS + EE_CLK,EE_PORT
	move.b	SYSTEM_PORT,%d2
	lsr.b	#1,%d2			| data-out into X
	roxl.w	#1,%d0
	dbra	%d1,1b
	bra	ee_deselect

| Writes word d1 to address d0 and waits until the chip is ready again.
ee_write:
	move.w	%d1,%d3
	andi.w	#0x3F,%d0
	ori.w	#0x40,%d0
	bsr	ee_command
	move.w	%d3,%d0
	moveq	#16,%d1
	bsr	ee_bits
	bsr	ee_select		| reselected, data-out reads 0 while busy
1:	btst	#0,SYSTEM_PORT
	beq	1b
	bra	ee_deselect

ee_ewen:
	moveq	#0x30,%d0
	bsr	ee_command
	bra	ee_deselect

ee_ewds:
	moveq	#0x00,%d0
	bsr	ee_command
	bra	ee_deselect

| ---- Video memory --------------------------------------------------------

video_init:
	lea	PALETTE,%a0		| 8192 entries
	moveq	#0,%d0
	move.w	#8192 - 1,%d1
1:	move.l	%d0,%d2
	andi.l	#0x00FFFFFF,%d2
	move.l	%d2,(%a0)+
	addi.l	#TR_PAL_STEP,%d0
	dbra	%d1,1b

	lea	PLAYFIELD,%a0		| playfield 0: 32 rows of 64 tiles
	moveq	#0,%d0
	move.w	#2048 - 1,%d1
1:	move.w	%d0,%d2
	lsr.w	#6,%d2
	move.w	%d2,(%a0)+		| attribute: colour bank = tile row
	addq.w	#1,%d0
	move.w	%d0,(%a0)+		| tile number
	dbra	%d1,1b

	lea	SPRITES,%a0
	move.w	#TR_SPR_BASE,%d0
	moveq	#TR_SPR_WORDS - 1,%d1
1:	move.w	%d0,(%a0)+
	addq.w	#1,%d0
	dbra	%d1,1b

	lea	PIVOT,%a0		| first pivot tile
	move.l	#0x11111111,%d0
	move.l	%d0,%d2
	moveq	#8 - 1,%d1
1:	move.l	%d0,(%a0)+
	add.l	%d2,%d0
	dbra	%d1,1b

	move.w	#1,TR_LINE_PF0_ENABLE
	move.w	#TR_LINE_PF0_CONTROL,TR_LINE_PF0_WORD

	lea	VIDEO_CTRL,%a0
	move.l	#TR_CTRL_STEP,%d0
	move.l	%d0,%d2
	moveq	#8 - 1,%d1
1:	move.l	%d0,(%a0)+
	add.l	%d2,%d0
	dbra	%d1,1b
	rts

#include "native_test.S"
#include "video_scene.S"
#include "twin_dispatch.S"
