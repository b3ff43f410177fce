| The edge stream's run: one child from the left edge flying right (mode 1)
| or from the right edge flying left, its heading spread by a random -16..15.
#include "generators.inc"

	jmp	start

	.section .far,"ax"
start:	moveq	#31,%d6
	and.b	GEN_RNG_BYTE,%d6
	subi.b	#16,%d6
	move.l	CAMERA_X,%d0
	cmpi.b	#1,GEN_MODE(%a4)
	bne.s	1f
	subi.l	#0xB800,%d0
	addi.b	#240,%d6
	bra.s	2f
1:	addi.l	#0xB800,%d0
	addi.b	#144,%d6
2:	ROW_PARAM %d6
	move.l	#0x8A00,%d1
	ROW_SPAWN_AND_WAIT start
