| Timed pair, a task: two frame counters on the stack, raised by the pair
| table's entries as their frames pass, the pair drawn every frame until
| scene frame 1380.

#include "scene.inc"

#define PAIR_TABLE 0x0AA552
#define PAIR_END_FRAME 1380

	jmp	pair

	.section .far,"ax"
pair:	move.l	#-1,-(%sp)
	movea.l	%sp,%a3
	move.w	#32,ANGLE_2
	jsr	ROTATION_TERMS
	lea	PAIR_TABLE,%a2
.Lframe:
	cmpi.w	#PAIR_END_FRAME,SCENE_FRAME
	bcc.s	.Lend
	move.w	(%a2),%d0
	cmp.w	SCENE_FRAME,%d0
	bcc.s	2f
	tst.w	2(%a2)
	addq.l	#4,%a2
	beq.s	1f
	addq.w	#1,2(%a3)
	bra.s	2f
1:	addq.w	#1,(%a3)
2:	jsr	0x0A93E8
	TASK_WAIT 1
	bra.s	.Lframe
.Lend:	addq.l	#4,%sp
	move.w	#272,ANGLE_1
	move.w	#976,ANGLE_2
	jsr	ROTATION_TERMS
	rts
