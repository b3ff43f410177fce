| Muzzle flash of the 4-byte record at a3 at the world position d0/d1,
| variant d7: while its countdown runs, a flash whose last frames
| alternate and a glow cycling through its frames, both to the flat list
| the record's first byte picks. Nobody in play, or any bit of the shot
| cancel word, ends it.
#include "enemy_shots.h"

	jmp	flash			| ROM tables follow at 0x049F1A

	.section .far,"ax"
flash:	tst.b	MUZZLE_COUNT(%a3)
	bmi.s	9f
	tst.b	PLAYERS_IN_PLAY
	beq.s	1f
	tst.w	SHOT_CANCEL		| the whole word, unlike the shots' test
	beq.s	2f
1:	st	MUZZLE_COUNT(%a3)
	st	MUZZLE_FRAME(%a3)
9:	rts
2:	subq.b	#1,MUZZLE_COUNT(%a3)
	bmi.s	9b
	moveq	#0,%d5
	move.b	MUZZLE_COUNT(%a3),%d5
	cmpi.b	#17,%d5
	bls.s	3f
	andi.b	#1,%d5
	ori.b	#0x12,%d5
3:	move.w	(MUZZLE_FRAMES,%d5.w*2),%d5
	movea.l	(MUZZLE_SPRITES,%d7.w*4),%a0
	moveq	#12,%d3
	movem.l	%d0-%d1,-(%sp)
	bsr.s	emit
	movem.l	(%sp)+,%d0-%d1
	addq.w	#1,MUZZLE_FRAME(%a3)
	cmpi.w	#MUZZLE_GLOW_FRAMES,MUZZLE_FRAME(%a3)
	bcs.s	4f
	clr.w	MUZZLE_FRAME(%a3)
4:	lea	MUZZLE_GLOW,%a0
	move.w	MUZZLE_FRAME(%a3),%d5
	lsr.w	#1,%d5
emit:	tst.b	MUZZLE_LIST(%a3)
	beq.s	5f
	jmp	FLAT_H_ONE_FRAME
5:	jmp	FLAT_D_ONE_FRAME
