| Curved beam, first frame: on to the frame routine, the depth divisor
| (256 behind the plane), the length of e segments and the bend terms of
| e from the ROM; then a frame.
#include "beam.h"

	jmp	first			| the frame routine follows at 0x047F9C

	.section .far,"ax"
first:	move.l	#BEAM_EACH_FRAME,OBJ_STATE(%a4)
	move.w	#256,%d0
	move.l	OBJ_POS_Z(%a4),%d1
	bmi.s	1f
	asr.l	#8,%d1
	add.w	%d1,%d0
1:	move.w	%d0,BEAM_DIVISOR(%a4)
	mulu.w	#14,%d0
	mulu.w	BEAM_SEGMENTS(%a4),%d0
	move.l	%d0,BEAM_LENGTH(%a4)
	move.w	BEAM_SEGMENTS(%a4),%d0
	subq.w	#1,%d0
	move.w	(BEAM_BENDS,%d0.w*2),BEAM_BEND(%a4)
	move.l	(BEAM_TURNS,%d0.w*4),BEAM_TURN(%a4)
	jmp	BEAM_EACH_FRAME
