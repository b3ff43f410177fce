| The rotating-part boss's body, once a frame: its attribute by depth,
| laser damage, its sprites on layer 3 and in depth, its removal once off
| screen, the lock-on test and the parts' drawing.
#include "rotor.inc"

	moveq	#RT_SPRITE_ATTR_BEHIND,%d0
	move.l	OBJ_POS_Z(%a4),%d1
	cmpi.l	#-4096,%d1
	blt.s	1f
	moveq	#RT_SPRITE_ATTR_PLANE,%d0
	cmpi.l	#4095,%d1
	ble.s	1f
	moveq	#RT_SPRITE_ATTR_FRONT,%d0
1:	move.w	%d0,OBJ_SPRITE_ATTR(%a4)
	tst.w	RT_INERT(%a4)
	bne.s	3f
	cmp.l	RT_DEPTH_WINDOW,%d1
	blt.s	2f
	cmp.l	RT_DEPTH_WINDOW + 4,%d1
	bgt.s	2f
	illegal				| the contact box: no case comes here
2:	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x0307F8
	tst.w	%d1
	beq.s	3f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,RT_HIT_POINTS(%a4)
	bpl.s	4f
	illegal				| destroyed: no case comes here
4:	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	3f
	move.w	#1,OBJ_HIT_FLASH(%a4)
3:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	#-0x4000,%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	move.b	#43,%d4
	lea	RT_BODY_SET,%a0
	jsr	0x02B97C
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	5f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	5f
	moveq	#RT_FLASH_COLOUR,%d3
5:	tst.w	RT_ALT_SPRITE(%a4)
	beq.s	6f
	move.l	#0xA000,%d5
	move.l	OBJ_POS_Z(%a4),%d4
	asr.l	#8,%d4
	addi.l	#256,%d4
	tst.w	%d4
	bne.s	7f
	illegal				| the divide would trap: no case comes here
7:	divs.w	%d4,%d5
	move.w	#256,%d4
	sub.w	%d5,%d4
	lea	RT_BODY_ALT_SET,%a0
	bra.s	8f
6:	lea	RT_BODY_SET,%a0
	moveq	#0,%d4
8:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	jsr	0x029F3A
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.w	%d4,OBJ_CLASS_WORD(%a4)
	tst.w	RT_ALT_SPRITE(%a4)
	bne.s	9f
	addi.w	#188,%d0
	addi.w	#248,%d1
	cmpi.w	#376,%d0
	bhi.s	1f
	cmpi.w	#496,%d1
	bls.s	2f
1:	move.w	#0xFFFF,RT_SPAWN_HOLD
	clr.w	OBJ_TYPE(%a4)
	rts
2:	tst.w	RT_INERT(%a4)
	bne.s	9f
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	move.w	#3,%d2
	move.w	OBJ_CLASS_WORD(%a4),%d4
	jsr	0x03058A
9:	jsr	0x09947E
	rts
