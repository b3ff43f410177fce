| While the hinge is fully open: series of three salvos, each of three
| steps four calls apart, every step a pair of aimed bullets from the two
| guns' places of that step; 17 calls between salvos.
#include "hinge.h"

	cmpi.w	#3,HG_PHASE(%a4)
	bne.s	9f
	bset	#HG_SERIES_BIT,HG_SALVO_FLAGS(%a4)
	bne.s	1f
	move.b	#HG_SERIES,HG_SALVOS_LEFT(%a4)
	move.b	#HG_INTERVAL,HG_SALVO_INTERVAL(%a4)
	clr.b	HG_SALVO_DELAY(%a4)
	clr.b	HG_STEP_DELAY(%a4)
	clr.b	HG_STEP(%a4)
1:	tst.b	HG_SALVO_DELAY(%a4)
	beq.s	2f
	subq.b	#1,HG_SALVO_DELAY(%a4)
	rts
2:	tst.b	HG_STEP_DELAY(%a4)
	beq.s	3f
	subq.b	#1,HG_STEP_DELAY(%a4)
9:	rts
3:	moveq	#0,%d0
	move.b	HG_STEP(%a4),%d0
	lsl.w	#3,%d0
	lea	HG_GUNS,%a2
	adda.w	%d0,%a2
	bsr.s	gun
	addq.l	#4,%a2
	bsr.s	gun
	move.b	#HG_STEP_GAP,HG_STEP_DELAY(%a4)
	addq.b	#1,HG_STEP(%a4)
	cmpi.b	#HG_STEPS,HG_STEP(%a4)
	bne.s	9b
	clr.b	HG_STEP_DELAY(%a4)
	clr.b	HG_STEP(%a4)
	move.b	HG_SALVO_INTERVAL(%a4),HG_SALVO_DELAY(%a4)
	subq.b	#1,HG_SALVOS_LEFT(%a4)
	bne.s	9b
	bclr	#HG_SERIES_BIT,HG_SALVO_FLAGS(%a4)
	rts

| An aimed bullet from the gun whose offset words a2 points at.
gun:	move.w	(%a2),%d0
	ext.l	%d0
	add.l	HG_POS_X(%a4),%d0
	move.w	2(%a2),%d1
	ext.l	%d1
	add.l	HG_POS_Y(%a4),%d1
	move.l	#HG_BULLET_KIND,%d4
	lea	HG_POS_X(%a4),%a0
	move.l	%a2,-(%sp)
	jsr	HG_AIMED_BULLET
	movea.l	(%sp)+,%a2
	rts
