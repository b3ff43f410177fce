| Colour cycling, once a frame: every third frame the window colours move
| one step; every frame the pair and the single colour follow the frame
| counter; unless stopped, the blinking blocks take the even or odd set.

#include "palette.inc"

| The blinking blocks: the 4 colours at \blink twice, then six blocks of
| 14 from \blocks on; the converter of the last returns for the routine.
.macro	BLINK blink, blocks
	.irp	to, 0x440C6C, 0x440CAC
	lea	\blink,%a0
	lea	\to,%a1
	jsr	CONVERT_4
	.endr
	.irp	j, 0, 1, 2, 3, 4
	lea	\blocks + 0x38 * \j,%a0
	lea	0x440808 + 0x40 * \j,%a1
	jsr	CONVERT_14
	.endr
	lea	\blocks + 0x38 * 5,%a0
	lea	0x440808 + 0x40 * 5,%a1
	jmp	CONVERT_14
.endm

	jmp	cycle

	.section .far,"ax"
cycle:	COLOUR_MASKS
	addq.b	#1,CYCLE_SUB
	cmpi.b	#2,CYCLE_SUB
	bls.s	.Lframe
	clr.b	CYCLE_SUB
	moveq	#0,%d0
	move.b	CYCLE_WINDOW,%d0
	subq.b	#1,%d0
	cmpi.b	#9,%d0
	bls.s	1f
	moveq	#9,%d0
1:	move.b	%d0,CYCLE_WINDOW
	lea	CYCLE_WINDOW_COLOURS,%a0
	adda.w	%d0,%a0
	adda.w	%d0,%a0
	lea	0x440C4C,%a1
	jsr	CONVERT_6
.Lframe:
	move.b	CYCLE_FRAME,%d7
	addq.b	#1,%d7
	move.b	%d7,CYCLE_FRAME
	moveq	#31,%d0
	and.b	%d7,%d0
	lea	(CYCLE_PAIRS,%d0.w*4),%a0
	lea	0x4441F8,%a1
	jsr	CONVERT_2
	moveq	#0,%d0
	move.b	%d7,%d0
	lsr.b	#1,%d0
	andi.b	#15,%d0
	lea	(CYCLE_SINGLE,%d0.w*2),%a0
	lea	0x44423C,%a1
	jsr	CONVERT_1
	btst	#7,CYCLE_STOP
	bne	.Lstopped
	btst	#0,%d7
	bne	.Lodd
	BLINK	CYCLE_BLINK_EVEN, CYCLE_BLOCKS_EVEN
.Lodd:	BLINK	CYCLE_BLINK_ODD, CYCLE_BLOCKS_ODD
.Lstopped:
	rts
