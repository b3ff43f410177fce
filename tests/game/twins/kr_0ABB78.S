| The logo offsets of layer 3 alone: y takes an odd depth's last half step
| as 256.
#include "title.inc"

offsets:
	moveq	#0,%d1
	move.b	LOGO_DEPTH_3,%d1
	move.w	%d1,%d0
	lsr.w	#1,%d1
	tst.b	SCREEN_FLIP
	bne.s	2f
	muls.w	#226,%d1
	btst	#0,%d0
	beq.s	1f
	addi.l	#256,%d1
1:	muls.w	#211,%d0
	bra.s	4f
2:	muls.w	#-226,%d1
	btst	#0,%d0
	beq.s	3f
	subi.l	#256,%d1
3:	muls.w	#-131,%d0
4:	asl.l	#8,%d0
	asl.l	#8,%d1
	rts
