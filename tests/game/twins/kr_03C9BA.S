| Enemy bullets, queued once a frame as one group entry for the whole pool
| in flat list F. The group routine at 0x03C9C8 moves, tests, frees and
| draws them.
#include "bullets.h"
#include "camera.h"
#include "display_lists.h"

	jmp	queue			| the group routine follows at 0x03C9C8
	.org	BULLET_GROUP - 0x03C9BA
	jmp	bullets

	.section .far,"ax"
queue:
	lea	BULLETS,%a4
	lea	BULLET_GROUP,%a0
	jmp	0x02947A

| One entry below a0 with an empty zoom: colour d6, first position d5.
.macro	BULLET_ENTRY
	lea	-16(%a0),%a0
	move.w	%d6,8(%a0)
	andi.w	#0xFFF,%d5
	move.w	%d5,4(%a0)
	clr.w	2(%a0)
.endm

| While shots are cancelled every entry is freed; else each live one moves,
| is tested against the players, is freed outside 120 pixels left or
| right and 168 up or down of the centre, and when three entries fit is
| drawn: its launch flash while the countdown lasts, then the bullet
| itself. d2/d3 = its screen x/y.
bullets:
	tst.w	SHOT_CANCEL
	beq.s	.Llive
	movea.l	%a4,%a2
	moveq	#BULLET_COUNT-1,%d7
1:	move.l	#-1,BULLET_STRING(%a2)
	lea	BULLET_BYTES(%a2),%a2
	dbra	%d7,1b
	rts
.Llive:
	movea.l	SPRITE_LIST_LIMIT,%a1
	lea	48(%a1),%a1
	movea.l	%a4,%a2
	moveq	#BULLET_COUNT-1,%d7
.Lentry:
	tst.l	BULLET_STRING(%a2)
	bmi	.Lnext
	move.l	BULLET_X(%a2),%d0
	add.l	BULLET_VX(%a2),%d0
	move.l	%d0,BULLET_X(%a2)
	move.l	BULLET_Y(%a2),%d1
	add.l	BULLET_VY(%a2),%d1
	move.l	%d1,BULLET_Y(%a2)
	jsr	POINT_HIT
	move.l	BULLET_X(%a2),%d2
	sub.l	CAMERA_X,%d2
	asr.l	#8,%d2
	move.l	BULLET_Y(%a2),%d3
	asr.l	#8,%d3
	move.w	%d2,%d4
	addi.w	#120,%d4
	cmpi.w	#240,%d4
	bhi	.Lfree
	move.w	%d3,%d4
	addi.w	#168,%d4
	cmpi.w	#336,%d4
	bhi	.Lfree
	cmpa.l	%a0,%a1
	bcc	.Lnext			| no room
	move.w	BULLET_FLASH(%a2),%d4
	bmi.s	.Lbullet
	subq.w	#1,BULLET_FLASH(%a2)
	movea.l	BULLET_SHOOTER(%a2),%a3
	move.l	4(%a3),%d5
	asr.l	#8,%d5
	add.w	BULLET_FLASH_Y(%a2),%d5
	moveq	#12,%d6
	BULLET_ENTRY
	move.l	(%a3),%d5
	sub.l	CAMERA_X,%d5
	asr.l	#8,%d5
	add.w	BULLET_FLASH_X(%a2),%d5
	andi.w	#0xFFF,%d5
	move.w	%d5,6(%a0)
	moveq	#0,%d5
	move.w	BULLET_KIND(%a2),%d5
	lsl.l	#2,%d5
	lea	FLASH_FRAMES,%a3
	movea.l	(%a3,%d5.l),%a3
	moveq	#0,%d5
	move.w	%d4,%d5
	lsl.l	#2,%d5
	movea.l	(%a3,%d5.l),%a3
	move.w	(%a3),(%a0)
.Lbullet:
	movea.l	BULLET_STRING(%a2),%a3
	moveq	#0,%d4
	move.w	BULLET_STEP(%a2),%d4
	adda.l	%d4,%a3
	moveq	#12,%d6
	btst	#5,(%a3)
	beq.s	2f
	ori.w	#0x100,%d6
2:	btst	#6,(%a3)
	beq.s	3f
	ori.w	#0x200,%d6
3:	move.w	%d3,%d5
	subq.w	#8,%d5
	BULLET_ENTRY
	move.w	%d2,%d5
	subq.w	#8,%d5
	andi.w	#0xFFF,%d5
	move.w	%d5,6(%a0)
	moveq	#31,%d5
	and.b	(%a3),%d5
	add.w	BULLET_TILE(%a2),%d5
	move.w	%d5,(%a0)
	tst.b	1(%a3)
	bmi.s	4f
	addq.w	#1,BULLET_STEP(%a2)
	bra.s	.Lnext
4:	clr.w	BULLET_STEP(%a2)
	bra.s	.Lnext
.Lfree:
	move.l	#-1,BULLET_STRING(%a2)
.Lnext:
	lea	BULLET_BYTES(%a2),%a2
	dbra	%d7,.Lentry
	rts
