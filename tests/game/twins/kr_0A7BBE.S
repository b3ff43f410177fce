| Timeline step, once a frame: the frame counted, and the next event started
| as a task once its frame has come, one event a frame at most.

#include "scene.h"

	jmp	step

	.section .far,"ax"
step:	move.w	SCENE_FRAME,%d0
	addq.w	#1,%d0
	move.w	SCENE_EVENT_INDEX,%d1
	cmpi.w	#EVENT_INDEX_END,%d1
	bcc.s	1f
	lea	EVENT_FRAMES,%a0
	cmp.w	(%a0,%d1.w),%d0
	bcs.s	1f
	lea	EVENT_PARAMETERS,%a0
	move.l	(%a0,%d1.w*2),-(%sp)
	move.w	#EVENT_TASK_TYPE,-(%sp)
	jsr	0x001638
	addq.l	#6,%sp
	addq.w	#2,SCENE_EVENT_INDEX
1:	move.w	%d0,SCENE_FRAME
	rts
