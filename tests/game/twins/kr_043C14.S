| The climb: the depth speed closes an eighth of its gap to z / 16 (held
| within 128..448) and lifts the body, never above the plane. A frame
| that finds the body on the plane starts the hold there.
#include "boss_states.inc"

	FAR_ENTRY
	move.l	BS_Z(%a4),%d0
	bne.s	1f
	move.l	#ST_ARRIVED,BS_STATE(%a4)
	move.w	#24,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
	jmp	ST_TAIL
1:	lsr.l	#4,%d0
	cmpi.l	#128,%d0
	bcc.s	2f
	move.l	#128,%d0
2:	cmpi.l	#448,%d0
	bls.s	3f
	move.l	#448,%d0
3:	sub.l	BS_VZ(%a4),%d0
	asr.l	#3,%d0
	add.l	BS_VZ(%a4),%d0
	move.l	%d0,BS_VZ(%a4)
	sub.l	%d0,BS_Z(%a4)
	bmi.s	4f
	jsr	BS_SPRITES
	jmp	ST_TAIL
4:	clr.l	BS_Z(%a4)
	jmp	ST_TAIL
