| Task-set restart on the restart input (either of two port bits reading
| 0), outside service mode and once the game has started up: every task
| slot freed with interrupts masked, then a task of type 2 created from
| the bottom.
#include "frame_service.h"
#include "sound.h"
#include "tasks.h"

	jmp	restart			| the next routine is at 0x000D06

	.section .far,"ax"
restart:
	btst	#3,INPUT_SYSTEM
	beq	1f
	btst	#1,INPUT_SYSTEM + 1
	bne	9f
1:	tst.b	SERVICE_MODE
	bmi	9f
	tst.b	STARTUP_DONE
	bpl	9f
	ori.w	#0x0700,%sr
	lea	TASK_SLOTS,%a0
	moveq	#0,%d1
	move.w	#TASK_COUNT - 1,%d0
2:	move.w	%d1,TASK_STATUS(%a0)
	lea	TASK_SLOT_SIZE(%a0),%a0
	dbf	%d0,2b
	andi.w	#0xF0FF,%sr
	move.w	#2,-(%sp)
	jsr	0x001638
	addq.l	#2,%sp
9:	rts
