| The item carrier's flight, one frame (a4): it sways about its centre as
| it comes down, takes the shots' damage (destroyed: 100 points, its item
| dropped, the break-up), draws its body, its ground image and the item it
| carries, and leaves off screen or while the items are paused.
#include "carrier.h"
#include "depth_list.h"
#include "flat_request.inc"
#include "items.inc"
#include "trig.h"

#define SHOT_DAMAGE 0x025656
#define SCORE 0x001F24
#define DIRECTION 0x00AFA4
#define BODY_EMIT 0x02CDC4
#define GROUND_GROUP_EMIT 0x02BE42
#define CARRIER_POINTS 0x100 /* BCD */
#define LOW_FLIGHT (-0xA000)
#define DESCENT_LOW (-384)
#define DESCENT (-112)
#define DROP_AIM_Y 0x1000
#define ITEMS_PAUSED 0x0040230A
#define SCREEN_REACH 272

| a0 := the body's definition of frame d5.w, d0-d2 := the carrier's place.
.macro	BODY_SPRITE
	move.w	%d5,%d0
	lsl.w	#2,%d0
	lea	CARRIER_BODIES,%a0
	movea.l	(%a0,%d0.w),%a0
	movem.l	POS_X(%a4),%d0-%d2
.endm

	jmp	flight

	.section .far,"ax"
flight:	movem.l	%d5-%d6,-(%sp)		| as the routine received them, for a drop
	addq.b	#1,SWAY_PHASE(%a4)
	moveq	#0,%d0
	move.b	SWAY_PHASE(%a4),%d0
	add.w	%d0,%d0
	lea	SINE_BYTES,%a0
	move.w	(%a0,%d0.w),%d0
	ext.l	%d0
	asr.l	#3,%d0
	add.l	SWAY_CENTRE(%a4),%d0
	move.l	%d0,POS_X(%a4)
	move.l	#DESCENT,%d0
	cmpi.l	#LOW_FLIGHT,POS_Y(%a4)
	bgt.s	1f
	move.l	#DESCENT_LOW,%d0
1:	sub.l	VEL_Y(%a4),%d0
	asr.l	#4,%d0
	add.l	VEL_Y(%a4),%d0
	move.l	%d0,VEL_Y(%a4)
	add.l	%d0,POS_Y(%a4)
	jsr	SHOT_DAMAGE
	tst.w	%d1
	beq.s	body
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,HIT_POINTS(%a4)
	bmi	destroyed
	tst.w	HIT_FLASH(%a4)
	bpl.s	body
	move.w	#1,HIT_FLASH(%a4)

body:	move.w	CARRIER_ANIMATION(%a4),%d5
	addq.w	#1,%d5
	andi.w	#31,%d5
	move.w	%d5,CARRIER_ANIMATION(%a4)
	lsr.w	#2,%d5
	add.w	%d5,%d5
	add.w	FRAME_PARITY,%d5	| k
	moveq	#CARRIER_COLOUR,%d3
	move.w	HIT_FLASH(%a4),%d0
	bmi.s	3f
	beq.s	2f
	moveq	#HIT_COLOUR,%d3
2:	subq.w	#1,HIT_FLASH(%a4)
3:	move.w	%d5,-(%sp)
	BODY_SPRITE
	jsr	BODY_EMIT
	move.w	%d1,SCREEN_Y(%a4)
	move.w	(%sp)+,%d5
	ori.w	#1,%d5
	BODY_SPRITE
	jsr	GROUND_GROUP_EMIT
	tst.w	FRAME_PARITY
	bne.s	leave
	addi.l	#0x8000,ITEM_FRAME_ACC(%a4)
	move.w	ITEM_FRAME_ACC(%a4),%d5
	cmp.w	ITEM_FRAMES(%a4),%d5
	bcs.s	4f
	sub.w	ITEM_FRAMES(%a4),%d5
	move.w	%d5,ITEM_FRAME_ACC(%a4)
4:	cmpi.l	#CARRIED_EMITTER,ITEM_EMITTER(%a4)
	bne	game
	moveq	#CARRIER_COLOUR,%d3
	tst.w	HIT_FLASH(%a4)
	bmi.s	5f
	moveq	#HIT_COLOUR,%d3
5:	movea.l	ITEM_SPRITE(%a4),%a0
	movem.l	POS_X(%a4),%d0-%d1
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	asr.l	#8,%d1
	movem.l	%d6-%d7,-(%sp)		| the emitter keeps them
	moveq	#0,%d6
	FLAT_REQUEST FLAT_LIST_C, FLAT_LIST_C_END, DRAW_ONE_FRAME
	movem.l	(%sp)+,%d6-%d7
leave:	move.w	SCREEN_Y(%a4),%d0
	addi.w	#SCREEN_REACH,%d0
	cmpi.w	#2 * SCREEN_REACH,%d0
	bhi.s	6f
	tst.b	ITEMS_PAUSED
	bpl.s	done
6:	clr.w	OBJECT_TYPE(%a4)
done:	addq.l	#8,%sp
	rts

| Shot down: the points to the shooters, the item dropped where it was,
| then the break-up's first frame.
destroyed:
	move.l	#CARRIER_POINTS,%d0
	jsr	SCORE
	moveq	#0,%d3
	move.b	ITEM_CARRIED(%a4),%d3
	beq	7f
	FREE_SLOT 7f
	movem.l	POS_X(%a4),%d0-%d1
	moveq	#0,%d2
	FILL_SLOT
	cmpi.w	#4,%d3
	bne.s	7f
	movea.l	%a0,%a2
	movem.l	POS_X(%a4),%d0-%d1	| from (x, y) to (0, 0x1000)
	moveq	#0,%d2
	move.l	#DROP_AIM_Y,%d3
	jsr	DIRECTION
	movem.l	(%sp),%d5-%d6
	add.b	%d0,%d5
	moveq	#0,%d0
	move.b	%d5,%d0
	add.w	%d0,%d0
	lea	COSINE_BYTES,%a0
	move.w	(%a0,%d0.w),%d1
	muls.w	%d6,%d1
	asr.l	#6,%d1
	move.l	%d1,ITEM_VX(%a2)
	lea	SINE_BYTES,%a0
	move.w	(%a0,%d0.w),%d1
	muls.w	%d6,%d1
	asr.l	#6,%d1
	addi.l	#512,%d1
	move.l	%d1,ITEM_VY(%a2)
7:	move.w	CARRIER_ANIMATION(%a4),%d0
	lsr.w	#2,%d0
	move.w	%d0,CARRIER_ANIMATION(%a4)
	clr.w	CARRIER_SPREAD(%a4)
	move.l	#CARRIER_BREAK_UP,4(%a4)
	addq.l	#8,%sp
	jmp	CARRIER_BREAK_UP

game:	illegal				| a carried item drawn otherwise

	FLAT_REQUEST_ROUTINE
