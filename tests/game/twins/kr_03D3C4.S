| Marker start: its sprite set by spawn byte +64, colour from the priority
| bits, zoom from +66, start frame from the angle in +67 in 32 steps, then
| its first frame.
#include "effects.inc"

	jmp	start			| the next routine is at 0x03D412

	.section .far,"ax"
start:	clr.b	FX_PARITY(%a4)
	move.l	#0xC596E,FX_SET(%a4)
	tst.b	OBJ_SPAWN_PARAM(%a4)
	beq.s	1f
	move.l	#0xC566E,FX_SET(%a4)
1:	moveq	#0,%d0
	move.b	OBJ_SPAWN_PARAM + 1(%a4),%d0
	andi.w	#0xC0,%d0
	ori.w	#0x12,%d0
	move.w	%d0,OBJ_SPRITE_ATTR(%a4)
	moveq	#0,%d0
	move.b	OBJ_SPAWN_PARAM + 2(%a4),%d0
	move.w	%d0,OBJ_CLASS_WORD(%a4)
	moveq	#0,%d0
	move.b	OBJ_SPAWN_PARAM + 3(%a4),%d0
	addq.w	#4,%d0
	lsr.w	#3,%d0
	andi.w	#31,%d0
	move.w	%d0,FX_FRAME(%a4)
	move.l	#MARKER_FRAME,OBJ_STATE(%a4)
	jmp	MARKER_FRAME
