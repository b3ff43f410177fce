| The shots' damage to the box d2..d5 (x min, x max, y min, y max): every
| entry of the closed table that overlaps it and whose beam may still hit
| marks that beam spent and adds its damage word to d1.w, the amounts
| saturating at 0x3FFF and the credit bits ORed; no damage at all while no
| player may be hit. A two-beam entry hits with its left beam when the box
| reaches it (left bound at or right of x min) and with its right one when
| the box reaches that one. Keeps d7; d0.w, a0 and a1 end changed.
#include "hitbox.inc"

	clr.w	%d1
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
	bgt.s	.Lright
	btst	#0,(%a1)
	beq.s	.Lright
	move.b	(%a1),%d0
	andi.b	#0xFA,%d0
	ori.b	#0x04,%d0
	move.b	%d0,(%a1)
	bsr.s	add_damage
.Lright:
	cmp.l	SHOT_SPLIT_RIGHT(%a0),%d3
	ble.s	.Lnext
	btst	#1,(%a1)
	beq.s	.Lnext
	move.b	(%a1),%d0
	andi.b	#0xF5,%d0
	ori.b	#0x08,%d0
	move.b	%d0,(%a1)
	bsr.s	add_damage
	bra.s	.Lnext
.Lone:	move.b	(%a1),%d0
	andi.b	#3,%d0
	beq.s	.Lnext
	move.b	(%a1),%d0
	andi.b	#0xF0,%d0
	ori.b	#0x0C,%d0
	move.b	%d0,(%a1)
	bsr.s	add_damage
.Lnext:	lea	SHOT_BOX_BYTES(%a0),%a0
	dbra	%d7,.Lentry
.Ldone:	move.l	(%sp)+,%d7
	rts

| d1.w += the entry's damage word: amounts summed up to 0x3FFF, credits
| ORed; cleared again while no player may be hit.
add_damage:
	move.w	SHOT_DAMAGE(%a0),%d0
	move.w	%d1,-(%sp)
	andi.w	#DAMAGE_AMOUNT,(%sp)
	or.w	%d0,%d1
	andi.w	#DAMAGE_CREDITS,%d1
	andi.w	#DAMAGE_AMOUNT,%d0
	add.w	(%sp)+,%d0
	cmpi.w	#DAMAGE_AMOUNT,%d0
	bls.s	1f
	move.w	#DAMAGE_AMOUNT,%d0
1:	add.w	%d0,%d1
	tst.b	PLAYERS_TARGETABLE
	bne.s	2f
	clr.w	%d1
2:	rts
