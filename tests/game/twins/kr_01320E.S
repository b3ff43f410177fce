| Layer runner: the routine of each of the five records that has one, in
| record order, with a4 at the record; a6 kept across them.
#include "layers.h"

.macro	RUN n
	lea	LAYERS - 0x408000 + LAYER_SIZE * \n(%a5),%a4
	tst.l	(%a4)
	beq.s	.Lidle\@
	movea.l	(%a4),%a0
	jsr	(%a0)
.Lidle\@:
.endm

	move.l	%a6,-(%sp)
	RUN	0
	RUN	1
	RUN	2
	RUN	3
	RUN	4
	movea.l	(%sp)+,%a6
	rts
