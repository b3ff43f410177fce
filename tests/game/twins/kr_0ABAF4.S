| The logo offsets of both layers from their depth bytes.
#include "title.inc"

	jmp	offsets

	.section .far,"ax"
offsets:
	tst.b	SCREEN_FLIP
	bne.s	1f
	DEPTH_TIMES LOGO_DEPTH_2, 175, 0
	HALF_DEPTH_TIMES LOGO_DEPTH_2, 226, 1
	DEPTH_TIMES LOGO_DEPTH_3, 171, 2
	HALF_DEPTH_TIMES LOGO_DEPTH_3, 226, 3
	rts
1:	DEPTH_TIMES LOGO_DEPTH_2, -175, 0
	HALF_DEPTH_TIMES LOGO_DEPTH_2, -226, 1
	DEPTH_TIMES LOGO_DEPTH_3, -171, 2
	HALF_DEPTH_TIMES LOGO_DEPTH_3, -226, 3
	rts
