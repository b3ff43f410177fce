| A salvo: one type-98 enemy beside every active bay that is not held,
| right of the bays at +320 and +416 and left of the others, its heading
| jittered by the random long; a launch point outside the camera window
| launches nothing, and a full pool ends the salvo.
#include "launcher.h"
#include "pools.h"
#include "players.h"
#include "display_lists.h"

	jmp	body
	.section .far,"ax"
body:
	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	bne.s	1f
	moveq	#1,%d0
	rts
1:	move.l	RNG_STATE,%d6
	moveq	#3,%d7
	lea	LN_BAYS(%a4),%a3
bay:	tst.w	BAY_STATE(%a3)
	beq.s	next
	tst.w	BAY_HOLD(%a3)
	bne.s	next
	lea	BAY_X(%a3),%a0
	move.l	(%a0),%d0
	ror.l	#3,%d6
	moveq	#7,%d4
	and.l	%d6,%d4
	btst	#0,%d7
	bne.s	1f
	subi.l	#LN_SIDE_OFFSET,%d0
	addi.w	#0x90 - 4,%d4
	bra.s	2f
1:	addi.l	#LN_SIDE_OFFSET,%d0
	addi.w	#0xF0 - 4,%d4
2:	swap	%d4
	move.l	4(%a0),%d1
	moveq	#LN_CHILD_TYPE,%d3
	move.l	%d0,%d2
	sub.l	CAMERA_X,%d2
	addi.l	#0x7000,%d2
	cmpi.l	#0xE000,%d2
	bhi.s	next
	move.l	%d1,%d2
	addi.l	#0xA000,%d2
	cmpi.l	#0x14000,%d2
	bhi.s	next
	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	bne.s	next
	moveq	#1,%d0
	rts
next:	lea	LN_BAY_SIZE(%a3),%a3
	dbf	%d7,bay
	moveq	#0,%d0
	rts
