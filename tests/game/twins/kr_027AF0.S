| A hit spark at (d0, d1): a free slot searched from the end the toggle
| picks, its frames by the strength and whether the beam hit or was
| blocked, and the spark's sound. d7 and a1 are kept.
#include "sparks.h"
#include "sound.inc"

	jmp	spark

	.section .far,"ax"
spark:
	movem.l	%d3/%a1,-(%sp)
	lea	SPARK_SLOTS,%a0
	moveq	#SPARK_COUNT - 1,%d3
	not.b	SPARK_TOGGLE
	bne.s	down
1:	tst.w	(%a0)
	bmi.s	found
	lea	SPARK_SLOT_SIZE(%a0),%a0
	dbf	%d3,1b
	bra.s	done
down:	lea	SPARK_SLOT_SIZE * (SPARK_COUNT - 1)(%a0),%a0
2:	tst.w	(%a0)
	bmi.s	found
	lea	-SPARK_SLOT_SIZE(%a0),%a0
	dbf	%d3,2b
	bra.s	done
found:	move.w	#SPARK_LIFE,(%a0)
	clr.w	2(%a0)
	btst	#14,%d2
	beq.s	3f
	move.w	#5,2(%a0)
3:	move.l	%d0,4(%a0)
	move.l	%d1,8(%a0)
	lea	SPARK_FRAMES_HIT,%a1
	move.w	#SPARK_SOUND_HIT,%d3
	tst.w	%d2
	bpl.s	4f
	lea	SPARK_FRAMES_BLOCKED,%a1
	move.w	#SPARK_SOUND_BLOCKED,%d3
4:	moveq	#7,%d0
	and.w	%d2,%d0
	move.l	(%a1,%d0.w*4),12(%a0)
	move.l	4(%a0),%d0
	move.w	%d3,-(%sp)
	bsr	gate
	addq.l	#2,%sp
done:	movem.l	(%sp)+,%d3/%a1
	rts

	GATE_ROUTINE
