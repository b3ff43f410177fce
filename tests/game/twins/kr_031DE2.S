| One hit spark from the laser's target, thrown back against the laser's
| direction into the first free spark slot; the next one turns and slows.
| All registers are kept.
#include "lasers.h"
#include "items.h"

	jmp	spark			| the code does not fit before 0x031E80

	.section .far,"ax"
spark:	movem.l	%d0-%d3/%a0-%a1,-(%sp)
	lea	LASER_SPARKS(%a4),%a0
	moveq	#SPARK_COUNT - 1,%d0
1:	tst.l	(%a0)
	beq.s	free
	lea	SPARK_BYTES(%a0),%a0
	dbra	%d0,1b
	bra	9f
free:	moveq	#0,%d0
	move.b	LASER_SPARK_DIR(%a4),%d0
	addq.b	#8,%d0
	lsr.b	#4,%d0
	lea	SPARK_SCRIPTS,%a1
	move.l	(%a1,%d0.w*4),%d1
	move.l	%d1,%d0
	rol.l	#8,%d0
	move.b	%d0,SPARK_MIRROR(%a0)
	andi.l	#0x00FFFFFF,%d1
	move.l	%d1,(%a0)
	move.l	LASER_TARGET_POS(%a4),SPARK_X(%a0)
	move.l	LASER_TARGET_POS + 4(%a4),SPARK_Y(%a0)
	move.w	LASER_TARGET_POS + 9(%a4),%d0
	addi.w	#256,%d0
	move.w	%d0,SPARK_DIVISOR(%a0)
	move.b	#SPARK_FAR_ZOOM,%d1
	cmpi.w	#DEPTH_ZOOM_BYTES,%d0
	bcc.s	2f
	lea	DEPTH_ZOOM_TABLE,%a1
	move.b	(%a1,%d0.w),%d1
2:	move.b	%d1,SPARK_ZOOM(%a0)
	moveq	#0,%d2
	move.b	LASER_SPARK_DIR(%a4),%d2
	addi.b	#128,%d2
	move.w	LASER_SPARK_SPEED(%a4),%d3
	lea	COSINE_STEPS,%a1
	move.w	(%a1,%d2.w*2),%d1
	muls.w	%d3,%d1
	asr.l	#8,%d1
	move.l	%d1,SPARK_VX(%a0)
	lea	SINE_STEPS,%a1
	move.w	(%a1,%d2.w*2),%d1
	muls.w	%d3,%d1
	asr.l	#8,%d1
	move.l	%d1,SPARK_VY(%a0)
	move.b	LASER_SPARK_TURN(%a4),%d0
	add.b	%d0,LASER_SPARK_DIR(%a4)
	subq.w	#1,LASER_SPARK_SPEED(%a4)
9:	movem.l	(%sp)+,%d0-%d3/%a0-%a1
	rts
