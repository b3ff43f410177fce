| Twin shots of the arm-carrying enemy, from both muzzles in mirrored
| directions of the table's entry d0.w, jittered alike by d1.w.
#include "arm_parts.h"

	jmp	twins			| the directions follow at 0x090710

	.section .far,"ax"
twins:	movem.w	%d0-%d1,-(%sp)
	moveq	#-AP_MUZZLE_X,%d0
	bsr.s	twin
	moveq	#AP_MUZZLE_X,%d0
	bsr.s	twin
	movem.w	(%sp)+,%d0-%d1
	rts

| One shot from the muzzle at screen_x + d0.w: the left one straight from
| the table, the right one mirrored.
twin:	move.w	4(%sp),%d5
	ext.l	%d5
	move.w	6(%sp),%d6
	ext.l	%d6
	andi.b	#7,%d6
	subq.b	#4,%d6
	move.b	(AP_TWIN_DIRECTIONS,%d5.l),%d5
	tst.w	%d0
	bmi.s	1f
	neg.b	%d5
	subi.b	#128,%d5
1:	add.b	%d6,%d5
	add.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	addi.w	#AP_MUZZLE_Y,%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#AP_MUZZLE_Z,%d2
	move.l	#AP_TWIN_KIND,%d4
	jmp	AIMED_SHOT
