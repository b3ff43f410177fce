| Attack cycle step: the counter and the frame run on; from frame 16 the
| cycle idles while no player is in play; the core opens at 16, fires from
| 20 to 75 and closes at 76; from 80 on the cycle is over.
#include "hatch_carrier.inc"

	jmp	step

	.section .far,"ax"
step:
	tst.w	HC_ATTACK_COUNT(%a4)
	bmi	.Lend
	subq.w	#1,HC_ATTACK_COUNT(%a4)
	addq.b	#1,HC_ATTACK_FRAME(%a4)
	cmpi.b	#15 + 1,HC_ATTACK_FRAME(%a4)
	bcs.s	1f
	cmpi.b	#142 + 1,HC_ATTACK_FRAME(%a4)
	bhi.s	1f
	tst.b	HC_IN_PLAY
	seq	HC_IDLE(%a4)
1:	tst.b	HC_IDLE(%a4)
	bne.s	.Lover
	cmpi.b	#16,HC_ATTACK_FRAME(%a4)
	bne.s	2f
	move.w	#1,HC_CORE_FRAME(%a4)
	rts
2:	cmpi.b	#20,HC_ATTACK_FRAME(%a4)
	bcs.s	.Lend
	bne.s	3f
	move.w	#2,HC_CORE_FRAME(%a4)
	bra.s	.Lfire
3:	cmpi.b	#75,HC_ATTACK_FRAME(%a4)
	bls.s	.Lfire
	cmpi.b	#76,HC_ATTACK_FRAME(%a4)
	bne.s	.Lover
	move.w	#1,HC_CORE_FRAME(%a4)
	rts
.Lover:	cmpi.b	#79,HC_ATTACK_FRAME(%a4)
	bls.s	.Lend
	clr.w	HC_CORE_FRAME(%a4)
	clr.w	HC_IDLE(%a4)
.Lend:	rts

| The fire test, on frame m = 20..75: every 4th frame of the difficulty's
| window with rapid fire, else the pattern's byte of the frame. A shot is
| the interpreter's: the cases give none.
.Lfire:	clr.w	%d0
	move.b	HC_ATTACK_FRAME(%a4),%d0
	subi.w	#20,%d0
	tst.b	HC_RAPID(%a4)
	beq.s	4f
	move.w	HC_DIFFICULTY,%d1
	addi.w	#16,%d1
	cmp.w	%d1,%d0
	bge.s	5f
	andi.w	#3,%d0
	rts
4:	move.b	(HC_PATTERN,%d0.w),%d0
5:	rts
