| One salvo of the arm-carrying enemy's two guns: each aims at its target,
| held inside its window of directions, with a random shot kind and, for
| the slower kinds, a random spread unlike the gun's last one.
#include "arm_parts.h"

| \side -1 left, 1 right; \turn the rotation of the random long; \past and
| \below, \above: what a direction outside the window is turned by and
| the direction taken when that sum is negative as a byte, or not.
.macro	GUN side, window, turn, past, below, above
	movea.l	AP_GUN_TARGETS + 2 * (\side + 1)(%a4),%a0
	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#\side * AP_GUN_X,%d0
	move.l	OBJ_POS_Y(%a4),%d1
	addi.l	#AP_GUN_Y,%d1
	move.l	OBJ_POS_X(%a0),%d2
	move.l	OBJ_POS_Y(%a0),%d3
	jsr	WORLD_DIRECTION
	cmp.b	\window,%d0
	blt.s	.Lout\@
	cmp.b	\window + 1,%d0
	ble.s	.Lin\@
.Lout\@:
	move.b	%d0,%d1
	addi.b	#\past,%d1
	move.b	#\below,%d0
	tst.b	%d1
	bmi.s	.Lin\@
	move.b	#\above,%d0
.Lin\@:	move.b	%d0,%d5
	move.l	RNG_STATE,%d0
	.if	\turn
	moveq	#\turn,%d3
	rol.l	%d3,%d0
	.endif
	moveq	#3,%d3
	and.l	%d0,%d3
	move.l	#AP_SHOT_KIND,%d4
	add.l	%d3,%d4
	move.w	%d4,AP_SHOT_KINDS + \side + 1(%a4)
	cmpi.b	#4,%d4
	bhi.s	.Lfire\@
	moveq	#0,%d3
.Ldraw\@:
	ror.l	#3,%d0
	moveq	#31,%d1
	and.b	%d0,%d1
	cmpi.w	#3,%d3
	beq.s	.Ltake\@
	move.b	%d1,%d2
	sub.b	AP_SPREADS + \side + 1(%a4),%d2
	addi.b	#10,%d2
	cmpi.b	#20,%d2
	bhi.s	.Ltake\@
	addq.w	#1,%d3
	bra.s	.Ldraw\@
.Ltake\@:
	move.b	%d1,AP_SPREADS + \side + 1(%a4)
	subi.b	#15,%d1
	add.b	%d1,%d5
.Lfire\@:
	move.w	OBJ_SCREEN_X(%a4),%d0
	addi.w	#\side * AP_MUZZLE_X,%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	addi.w	#AP_MUZZLE_Y,%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#AP_MUZZLE_Z,%d2
	jsr	AIMED_SHOT
.endm

	jmp	salvo			| the guns' windows follow at 0x090690

	.section .far,"ax"
salvo:	GUN	-1, AP_LEFT_WINDOW, 0, 48, 0xC0, 0x00
	GUN	1, AP_RIGHT_WINDOW, 11, 64, 0x80, 0xC0
	rts
