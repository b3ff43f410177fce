| The shots' damage to the object at a4 (box d2..d5, d1.w as 0x0256AA
| gives it), then contact with the players: each targetable player whose
| body box overlaps the box is marked hit, and d0 = -1 when any was.
#include "hitbox.inc"

.macro	CONTACT player, bit
	btst	#\bit,PLAYERS_TARGETABLE
	beq.s	.Lclear\@
	lea	\player+PLAYER_BODY_BOX,%a0
	cmp.l	(%a0),%d3
	ble.s	.Lclear\@
	cmp.l	4(%a0),%d2
	bgt.s	.Lclear\@
	cmp.l	8(%a0),%d5
	ble.s	.Lclear\@
	cmp.l	12(%a0),%d4
	bgt.s	.Lclear\@
	bset	#7,\player+PLAYER_HIT
	moveq	#-1,%d0
.Lclear\@:
.endm

	jmp	contact			| the box test follows at 0x025656

	.section .far,"ax"
contact:
	OBJECT_BOX
	jsr	SHOT_LOOP
	moveq	#0,%d0
	CONTACT PLAYER_1, 0
	CONTACT PLAYER_2, 1
	rts
