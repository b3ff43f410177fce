| Large explosion frame: the sound, drawn flat, a type-15 piece when the
| shared timer runs out, then on as a damped flat effect. After it, at its
| own address, the explosion in depth, which counts the timer down by 3.
#include "effects.inc"
#include "sound.inc"

#define DEPTH_EXPLOSION 0x0003B198

	jmp	explode
	.org	DEPTH_EXPLOSION - 0x03B0E2
	jmp	explode_in_depth	| the next routine is at 0x03B1F4

	.section .far,"ax"
explode:
	FLAT_EXPLOSION
	PIECE_WHEN_DUE 1
	move.l	#0x3B9B8,FX_SCRIPT(%a4)
	move.l	#0xC4CCC,FX_SET(%a4)
	jmp	DAMPED_FLAT

| The same in depth: no zoom, the priority from the attribute byte, and on
| as a damped depth effect.
explode_in_depth:
	EXPLOSION_SOUND_REQUEST
	move.b	OBJ_ATTR_LOW(%a4),FX_PRIORITY(%a4)
	clr.w	FX_ZOOM(%a4)
	PIECE_WHEN_DUE 3
	move.l	#0x3B9D7,FX_SCRIPT(%a4)
	move.l	#0xC4D08,FX_SET(%a4)
	jmp	DEPTH_START_DAMPED

	GATE_ROUTINE
