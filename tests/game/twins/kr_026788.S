| The blinking message with the shot level: drawn on every fourth call,
| its attribute alternating every fourth call after that.
#include "hud.inc"

#define MESSAGE 0x0267C4
#define LARGE_DIGIT 0x0024E6

	jmp	blink

	.section .far,"ax"
blink:
	move.b	PL_HUD_BLINK(%a4),%d0
	addq.b	#1,%d0
	andi.b	#7,%d0
	move.b	%d0,PL_HUD_BLINK(%a4)
	moveq	#3,%d1
	and.b	%d0,%d1
	bne.s	9f
	move.w	#0x4000,%d1
	btst	#2,%d0
	beq.s	1f
	move.w	#0x6800,%d1
1:	lea	0x61C200,%a0
	tst.w	PL_NUMBER(%a4)
	beq.s	2f
	lea	0x61C880,%a0
2:	lea	MESSAGE,%a1
	STRING_DOWN
	addq.l	#2,%a0
	moveq	#0,%d0
	move.b	PL_SHOT_LEVEL(%a4),%d0
	addq.w	#1,%d0
	jmp	LARGE_DIGIT
9:	rts
