| The part 20 units around its base point at its orbit angle, drawn in
| depth when it lies beyond the players' plane, else flat.
#include "type73.h"
#include "trig.h"

	jmp	body
	.section .far,"ax"
body:
	move.b	ORB_ANGLE(%a4),%d0
	move.b	%d0,%d1
	lea	COSINE_BYTES,%a0
	moveq	#0,%d2
	move.b	%d0,%d2
	add.w	%d2,%d2
	move.w	(%a0,%d2.w),%d2
	ext.l	%d2
	asl.l	#4,%d2
	move.l	%d2,%d0
	asr.l	#2,%d0
	add.l	%d2,%d0
	add.l	ORB_BASE_X(%a4),%d0
	move.l	%d0,ORB_POINT_X(%a4)
	lea	SINE_BYTES,%a0
	moveq	#0,%d2
	move.b	%d1,%d2
	add.w	%d2,%d2
	move.w	(%a0,%d2.w),%d2
	ext.l	%d2
	asl.l	#4,%d2
	move.l	%d2,%d0
	asr.l	#2,%d0
	add.l	%d2,%d0
	add.l	ORB_BASE_Y(%a4),%d0
	move.l	%d0,ORB_POINT_Y(%a4)
	lea	ORB_SPRITE,%a0
	moveq	#0,%d4
	moveq	#0,%d5
	move.b	ORB_ANGLE(%a4),%d5
	addq.w	#8,%d5
	lsr.b	#4,%d5
	move.l	ORB_POINT_X(%a4),%d0
	asr.l	#8,%d0
	move.l	ORB_POINT_Y(%a4),%d1
	asr.l	#8,%d1
	move.l	ORB_BASE_Z(%a4),%d2
	asr.l	#8,%d2
	cmpi.l	#256,%d2
	ble.s	1f
	move.w	#0x58,%d3
	jsr	0x029B76
	rts
1:	move.w	#0x18,%d3
	jsr	0x02DA84
	rts
