| First stage set-up: the stage variables cleared, the default control
| words and the stage's own, the line effects, three palette blocks, then
| a frame's wait, after which the set-up goes on at its resume address.

#include "tests/game/twins/stage.h"
#include "tests/game/twins/tasks.h"

.macro	STAGE_COLOURS offset, colours
	move.w	#\offset,%d0
	lea	\colours,%a0
	jsr	QUEUE_COLOURS
.endm

	jmp	setup

	.section .far,"ax"
setup:	move.w	#1,STAGE_INDEX
	clr.w	SHOT_CANCEL
	clr.b	TALLY_FLAGS
	bsr	clear_scratch
	jsr	DEFAULT_CONTROLS
	move.w	#0x500B,CONTROL_E8
	move.w	#0x9008,CONTROL_E4
	move.w	#0x5005,CONTROL_E6
	move.w	#0x5002,CONTROL_E2
	move.w	#0x34AE,CONTROL_E0
	move.b	#15,LINE_FLAGS_4
	move.b	#45,LINE_FLAGS_6
	move.b	#45,LINE_FLAGS_8
	clr.b	RASTER_TABLES_ON
	moveq	#STAGE_1_COLOURS - 1,%d1
	STAGE_COLOURS 0x2184, STAGE_1_COLOURS_A
	STAGE_COLOURS 0x2204, STAGE_1_COLOURS_B
	STAGE_COLOURS 0x2284, STAGE_1_COLOURS_C
	move.w	#1,-(%sp)
	pea	STAGE_1_RESUME
	jmp	TASK_YIELD

clear_scratch:
	lea	STAGE_SCRATCH,%a0
	moveq	#0,%d0
	moveq	#STAGE_SCRATCH_LONGS - 1,%d1
1:	move.l	%d0,(%a0)+
	dbf	%d1,1b
	rts
