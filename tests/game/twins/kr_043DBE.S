| The attack selector: after its count, the next step of the six-step
| cycle: the twin beam in steps 0 and 3, else the shot pairs, or the aimed
| bursts while a side part is lost.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TICK
1:	OFF_SCREEN 112, 9f
	addq.w	#1,BS_CYCLE(%a4)
	cmpi.w	#5,BS_CYCLE(%a4)
	ble.s	2f
	clr.w	BS_CYCLE(%a4)
2:	move.w	BS_CYCLE(%a4),%d0
	beq.s	3f
	cmpi.w	#3,%d0
	bne.s	4f
3:	move.l	#ST_BEAM,BS_STATE(%a4)
	st	BS_BEAM(%a4)
	jsr	BS_BEAM_START
	move.w	#56,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
	jmp	ST_TICK
4:	tst.w	BS_SIDE_RIGHT+BS_SLOT_HP(%a4)
	bmi.s	5f
	tst.w	BS_SIDE_LEFT+BS_SLOT_HP(%a4)
	bpl.s	6f
5:	jmp	ST_BURSTS
6:	move.l	#ST_PAIRS,BS_STATE(%a4)
	move.w	BS_DIFFICULTY,%d0
	addq.w	#1,%d0
	lsr.w	#3,%d0
	andi.w	#3,%d0
	lsl.w	#2,%d0
	addi.w	#12,%d0
	move.w	%d0,BS_VOLLEYS(%a4)
	st	BS_PATTERN(%a4)
	subq.w	#1,BS_VOLLEYS(%a4)
	move.w	BS_DIFFICULTY,%d0
	addq.w	#1,%d0
	lsr.w	#2,%d0
	neg.w	%d0
	addq.w	#8,%d0
	move.w	%d0,BS_TIMER(%a4)
	OFF_SCREEN 111, 9f
	subq.w	#1,BS_TIMER(%a4)
9:	jmp	ST_TICK
