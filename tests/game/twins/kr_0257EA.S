| Shield: every shot of the closed table that overlaps the box d2..d5
| stops, the beams that reach the box losing their may-hit bits; no
| damage, whoever may be hit. Keeps d7; a0 and a1 end changed.
#include "hitbox.inc"

	move.l	%d7,-(%sp)
	move.w	SHOT_BOX_COUNT,%d7
	bmi	.Ldone
	lea	SHOT_BOXES,%a0
.Lentry:
	SHOT_OVERLAPS .Lnext
	movea.l	SHOT_FLAGS_PTR(%a0),%a1
	tst.w	SHOT_PARTS(%a0)
	beq.s	.Lone
	cmp.l	SHOT_SPLIT_LEFT(%a0),%d2
	bgt.s	1f
	bclr	#0,(%a1)
1:	cmp.l	SHOT_SPLIT_RIGHT(%a0),%d3
	ble.s	.Lnext
	bclr	#1,(%a1)
	bra.s	.Lnext
.Lone:	andi.b	#0xFC,(%a1)
.Lnext:	lea	SHOT_BOX_BYTES(%a0),%a0
	dbra	%d7,.Lentry
.Ldone:	move.l	(%sp)+,%d7
	rts
