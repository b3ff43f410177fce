| A player shot fired: the first free slot of the player's eight filled
| from the strength's row, the shot sound requested unless player 2
| repeats player 1's strength this frame. a1 := the slot, or 0.
#include "shots.h"
#include "ship.h"
#include "sound.inc"

	jmp	fire			| the shot rows lie at 0x0274C4

	.section .far,"ax"
fire:
	movem.l	%d0-%d7/%a0,-(%sp)
	move.w	#0x4000,%d5
	lea	SHOT_SLOTS_1,%a1
	lea	SHOT_COUNTER_1,%a2
	tst.w	%d3
	beq.s	1f
	move.w	#0x8000,%d5
	lea	SHOT_SLOTS_2,%a1
	lea	SHOT_COUNTER_2,%a2
1:	move.w	(%a2),%d4
	addq.w	#1,(%a2)
	moveq	#SHOT_SLOTS - 1,%d6
2:	tst.w	(%a1)
	bmi.s	found
	lea	SHOT_SLOT_SIZE(%a1),%a1
	dbf	%d6,2b
	suba.l	%a1,%a1
	bra	done
found:
	add.w	%d4,%d4
	addq.w	#2,%d4
	andi.w	#15,%d4
	move.w	%d4,(%a1)
	move.b	#3,SHOT_FLAGS(%a1)
	clr.b	SHOT_SPARKS(%a1)
	moveq	#0,%d4
	move.w	%d2,%d4
	cmpi.w	#SHOT_STRENGTH_TOP,%d4
	bls.s	3f
	moveq	#SHOT_STRENGTH_TOP,%d4
3:	move.w	%d4,SHOT_STRENGTH(%a1)
	add.w	%d4,%d4			| word index
	lea	SHOT_SOUNDS,%a0
	tst.w	%d3
	bne.s	4f
	move.b	%d4,%d6
	lsr.b	#1,%d6
	move.b	%d6,SHOT_SOUND_STRENGTH
	bra.s	sound
4:	move.w	%d4,%d6
	lsr.w	#1,%d6
	cmp.b	SHOT_SOUND_STRENGTH,%d6
	beq.s	fill
	tst.b	SHOT_SOUND_STRENGTH
	bmi.s	sound
	lea	SHOT_SOUNDS_OTHER,%a0
sound:	move.w	(%a0,%d4.w),-(%sp)
	bsr	gate
	addq.l	#2,%sp
fill:	lea	SHOT_ROWS,%a0
	move.w	%d4,%d6
	lsl.w	#3,%d6			| 16 bytes a row
	adda.w	%d6,%a0
	move.w	(%a0),%d6
	tst.b	PL_IN_GAME_1
	beq.s	5f
	tst.b	PL_IN_GAME_2
	beq.s	5f
	lea	SHOT_DAMAGE_BOTH,%a2
	move.w	(%a2,%d4.w),%d6
5:	add.w	%d5,%d6
	move.w	%d6,SHOT_DAMAGE(%a1)
	move.l	%d0,SHOT_X(%a1)
	move.w	2(%a0),%d6
	ext.l	%d6
	asl.l	#8,%d6
	add.l	%d1,%d6
	move.l	%d6,SHOT_Y(%a1)
	moveq	#0,%d6
	move.w	4(%a0),%d6
	lsl.l	#8,%d6
	move.l	%d6,SHOT_W(%a1)
	moveq	#0,%d6
	move.w	6(%a0),%d6
	lsl.l	#8,%d6
	move.l	%d6,SHOT_G(%a1)
	moveq	#0,%d6
	move.w	8(%a0),%d6
	lsl.l	#8,%d6
	move.l	%d6,SHOT_H(%a1)
	move.w	10(%a0),SHOT_TILE(%a1)
	move.w	12(%a0),SHOT_CLASS(%a1)
done:	movem.l	(%sp)+,%d0-%d7/%a0
	rts

	GATE_ROUTINE
