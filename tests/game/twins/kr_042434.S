| The falling projectile's launch flash (a4), until it is over: at its
| place, or at its offset from the parent it follows, one frame of its
| variant's set in flat list D each call, seven in all.
#include "children.h"

	jmp	flash

| The shot routine (d0/d1 its start, d4 its parameters) keeps d0-d4 and a1:
| with nobody in play it spawns nothing; the spawn is the interpreter's.
	.org	FP_SHOT - FP_FLASH
	movem.l	%d0-%d4/%a1,-(%sp)
	moveq	#3,%d0
	and.b	PLAYERS_IN_PLAY,%d0
	bne.s	9f
	movem.l	(%sp)+,%d0-%d4/%a1
	rts
9:	illegal

	.section .far,"ax"
flash:	tst.l	FP_ANCHOR(%a4)
	bmi.s	1f
	moveq	#3,%d0
	and.b	SPAWN_VARIANT(%a4),%d0
	lsl.w	#2,%d0
	movea.l	(FP_FLASH_SETS,%d0.w),%a0
	move.l	FP_FLASH_X(%a4),%d0
	move.l	FP_FLASH_Y(%a4),%d1
	tst.b	SPAWN_ATTACHED(%a4)
	beq.s	2f
	movea.l	FP_ANCHOR(%a4),%a1
	add.l	OBJ_POS_X(%a1),%d0
	add.l	OBJ_POS_Y(%a1),%d1
2:	moveq	#FP_COLOUR,%d3
	move.w	FP_FLASH_FRAME(%a4),%d5
	add.w	%d5,%d5
	move.w	(FP_FLASH_TABLE,%d5.w),%d5
	jsr	FLAT_FRAME_D
	addq.w	#1,FP_FLASH_FRAME(%a4)
	cmpi.w	#FP_FLASH_FRAMES,FP_FLASH_FRAME(%a4)
	bne.s	1f
	move.l	#-1,FP_ANCHOR(%a4)
1:	rts
