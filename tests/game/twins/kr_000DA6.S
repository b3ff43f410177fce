| Video registers from their work-RAM shadows: the two display offsets
| taken from ROM base words, then per playfield its two scroll longs
| shifted down onto ROM base words; flipped, the other bases and the
| scroll negated first.
#include "video_regs.h"

| Playfield n: the second long (10 bits down, its low six bits inverted)
| and the first (9 bits down), each added to the next base word.
.macro	PLAYFIELD n, flipped
	move.l	LAYER_SCROLL + 8 * \n + 4,%d0
	.if \flipped
	neg.l	%d0
	.endif
	lsr.l	%d4,%d0
	eori.w	#0x3F,%d0
	add.w	(%a1)+,%d0
	move.w	%d0,2 * \n(%a0)
	move.l	LAYER_SCROLL + 8 * \n,%d0
	.if \flipped
	neg.l	%d0
	.endif
	lsr.l	%d5,%d0
	add.w	(%a1)+,%d0
	move.w	%d0,8 + 2 * \n(%a0)
.endm

.macro	REGISTERS flipped
	move.w	(%a1)+,%d0
	sub.w	DISPLAY_OFFSET + 2,%d0
	move.w	%d0,0x18(%a0)
	move.w	(%a1)+,%d0
	sub.w	DISPLAY_OFFSET,%d0
	move.w	%d0,0x1A(%a0)
	PLAYFIELD 0,\flipped
	PLAYFIELD 1,\flipped
	PLAYFIELD 2,\flipped
	PLAYFIELD 3,\flipped
	rts
.endm

	jmp	video_registers		| both forms do not fit before 0x000ED4

	.section .far,"ax"
video_registers:
	moveq	#10,%d4
	moveq	#9,%d5
	lea	VIDEO_REGS,%a0
	tst.b	SCREEN_FLIP
	bne	flipped
	lea	VIDEO_BASES,%a1
	REGISTERS 0
flipped:
	lea	VIDEO_BASES_FLIPPED,%a1
	REGISTERS 1
