| The full twin beam: drawn while the beam flag stays set, else the fade
| from this frame.
#include "boss_beam.inc"

	jmp	full

	.section .far,"ax"
full:	tst.b	BOSS_BEAM(%a4)
	beq.s	1f
	jmp	BEAM_DRAW
1:	FADE_START
