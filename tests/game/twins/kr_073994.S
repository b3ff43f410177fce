| Breaking piece: the slot at a3 becomes a piece falling from part 3, with
| its sound, a burst of type 10 carried along with the body, its first
| fall step and its sprite.
#include "scripted.h"
#include "sound.inc"
#include "animation.h"

	jmp	break_off		| the piece handlers follow at 0x0739EA

	.section .far,"ax"
break_off:
	move.l	#SC_BREAK_HANDLER,SC_PC_HANDLER(%a3)
	move.w	#SC_BREAK_SOUND,-(%sp)
	bsr	play
	addq.l	#2,%sp
	clr.l	SC_PC_VX(%a3)
	move.l	#128,SC_PC_VY(%a3)
	clr.l	SC_PC_VZ(%a3)
	move.w	SC_PARTS + 3 * SC_PART_SIZE + SC_P_FRAME(%a4),%d0
	lsl.w	#8,%d0
	move.w	%d0,SC_PC_FRAME(%a3)
	move.l	SC_PARTS + 3 * SC_PART_SIZE + SC_P_X(%a4),%d0
	move.l	SC_PARTS + 3 * SC_PART_SIZE + SC_P_Y(%a4),%d1
	move.l	SC_PARTS + 3 * SC_PART_SIZE + SC_P_Z(%a4),%d2
	move.l	%d0,SC_PC_X(%a3)
	move.l	%d1,SC_PC_Y(%a3)
	move.l	%d2,SC_PC_Z(%a3)
	moveq	#SC_BREAK_EFFECT,%d3
	move.l	#0xD0000000,%d4
	jsr	ALLOC_EFFECT
	cmpa.w	#0,%a1
	beq.s	1f
	move.l	OBJ_VEL_X(%a4),%d0
	move.l	OBJ_VEL_Y(%a4),%d1
	move.l	OBJ_VEL_Z(%a4),%d2
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	%d1,OBJ_VEL_Y(%a1)
	move.l	%d2,OBJ_VEL_Z(%a1)
1:	moveq	#-10,%d0		| the first fall step
	move.l	%d0,SC_PC_VX(%a3)
	add.l	%d0,SC_PC_X(%a3)
	move.l	#142,%d0
	move.l	%d0,SC_PC_VY(%a3)
	add.l	%d0,SC_PC_Y(%a3)
	moveq	#10,%d0
	move.l	%d0,SC_PC_VZ(%a3)
	add.l	%d0,SC_PC_Z(%a3)
	lea	SC_BREAK_SPRITE,%a0
	move.l	SC_PC_X(%a3),%d0
	move.l	SC_PC_Y(%a3),%d1
	move.l	SC_PC_Z(%a3),%d2
	moveq	#0,%d3
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	moveq	#0,%d5
	move.b	SC_PC_FRAME(%a3),%d5
	jmp	DEPTH_EMITTER

	PLAY_ROUTINE
