| Second gun vehicle, exhaust particles: each live one steps its frame
| counter and ends by the animation table, or moves (with the ground's
| scroll in y) and is drawn in depth at the vehicle's depth, in one of 16
| directions.
#include "gun_vehicle.h"

	lea	SV_SLOTS(%a4),%a3
	moveq	#SV_SLOTS_N - 1,%d7
1:	tst.b	(%a3)
	beq.s	3f
	addq.w	#1,2(%a3)
	moveq	#0,%d0
	move.w	2(%a3),%d0
	move.w	(SV_EXHAUST_FRAMES,%d0.l*2),%d5
	bpl.s	2f
	clr.b	(%a3)
	bra.s	3f
2:	move.w	12(%a3),%d0
	ext.l	%d0
	add.l	%d0,4(%a3)
	move.w	14(%a3),%d1
	ext.l	%d1
	add.l	GV_GROUND_DY,%d1
	add.l	%d1,8(%a3)
	move.l	4(%a3),%d0
	move.l	8(%a3),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	addi.w	#256,%d2
	muls.w	#96,%d5
	lea	(SV_EXHAUST_SPRITES,%d5.w),%a0
	moveq	#54,%d3
	moveq	#85,%d4
	moveq	#0,%d5
	move.b	1(%a3),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	jsr	0x02A04E
3:	lea	SV_SLOT_SIZE(%a3),%a3
	dbf	%d7,1b
	rts
