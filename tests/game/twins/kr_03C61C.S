| Takes a free enemy bullet entry, searching from either end in turn, and
| fills it from the type's row: position d0/d1, shooter a0 (its x and y
| longs), the flash offsets from the shooter in d2.w/d3.w. A1 = the entry,
| or 0 while shots are cancelled, for a bullet too far up or when every
| entry is busy; d6.w counts the busy entries passed down from 47. The
| velocity is the caller's.
#include "bullets.h"

	tst.w	SHOT_CANCEL
	bne.s	.Lnone
	cmpi.l	#LOWEST_BULLET_Y,%d1
	blt.s	.Lnone
	not.b	BULLET_TOGGLE
	moveq	#BULLET_COUNT-1,%d6
	btst	#7,BULLET_TOGGLE
	bne.s	.Ldown
	lea	BULLETS,%a1
1:	tst.l	BULLET_STRING(%a1)
	bmi.s	.Lfree
	lea	BULLET_BYTES(%a1),%a1
	dbra	%d6,1b
	bra.s	.Lnone
.Ldown:	lea	BULLET_LAST,%a1
1:	tst.l	BULLET_STRING(%a1)
	bmi.s	.Lfree
	lea	-BULLET_BYTES(%a1),%a1
	dbra	%d6,1b
.Lnone:	suba.l	%a1,%a1
	rts

.Lfree:	jmp	fill			| the code does not fit before 0x03C6B8

	.section .far,"ax"
fill:	movem.l	%d4/%a2,-(%sp)
	swap	%d4
	muls.w	#3,%d4
	ext.l	%d4
	lsl.l	#2,%d4
	lea	BULLET_ROWS,%a2
	adda.l	%d4,%a2
	move.w	2(%a2),BULLET_KIND(%a1)
	move.l	4(%a2),BULLET_STRING(%a1)
	movea.l	8(%a2),%a2
	move.w	(%a2),BULLET_TILE(%a1)
	move.l	%d0,BULLET_X(%a1)
	move.l	%d1,BULLET_Y(%a1)
	move.l	%d0,%d2
	sub.l	(%a0),%d2
	asr.l	#8,%d2
	subq.w	#8,%d2
	move.w	%d2,BULLET_FLASH_X(%a1)
	move.l	%d1,%d3
	sub.l	4(%a0),%d3
	asr.l	#8,%d3
	subq.w	#8,%d3
	move.w	%d3,BULLET_FLASH_Y(%a1)
	move.l	%a0,BULLET_SHOOTER(%a1)
	move.w	#BULLET_FLASH_START,BULLET_FLASH(%a1)
	clr.w	BULLET_STEP(%a1)
	movem.l	(%sp)+,%d4/%a2
	rts
