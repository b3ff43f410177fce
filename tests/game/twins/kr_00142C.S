| One step of the sound board's start-up sequence, while it runs: on its
| first frame the ring and its index cleared, on frame 181 the two level
| bytes set and the start-up sounds 0, 1 and 2 played, from frame 241 on
| the sequence ended.
#include "sound.inc"

	jmp	startup_step		| the next routine is at 0x0014A6

	.section .far,"ax"
startup_step:
	tst.b	SOUND_RESTART
	bpl	9f
	move.w	SOUND_RESTART_TIMER,%d7
	addq.w	#1,SOUND_RESTART_TIMER
	tst.w	%d7
	bne	1f
	st	SOUND_RESET_BYTE
	clr.w	SOUND_INDEX
	clr.w	SOUND_INDEX_2
	lea	SOUND_RING,%a0
	moveq	#0,%d0
	move.w	#(SOUND_RING_MASK + 1) / 4 - 1,%d1
0:	move.l	%d0,(%a0)+
	dbf	%d1,0b
	rts
1:	cmpi.w	#180,%d7
	bne	2f
	bsr	levels
	clr.w	-(%sp)
	bsr	play
	addq.w	#1,(%sp)
	bsr	play
	addq.w	#1,(%sp)
	bsr	play
	addq.l	#2,%sp
	rts
2:	cmpi.w	#240,%d7
	bcs	9f
	clr.b	SOUND_RESTART
9:	rts

| The level bytes from the level v and the pan p: v into both unless p
| moves one of them by q = v x p / 32 (towards zero).
levels:
	move.b	SOUND_LEVEL,%d0
	move.b	SOUND_PAN,%d1
	bne	1f
	move.b	%d0,SOUND_LEVELS
	move.b	%d0,SOUND_LEVELS + 1
	rts
1:	ext.w	%d0
	ext.w	%d1
	muls.w	%d0,%d1
	move.l	%d1,%d2
	divs.w	#32,%d2
	cmpi.l	#-31,%d1
	bge	2f
	move.b	%d0,SOUND_LEVELS
	add.b	%d2,%d0
	move.b	%d0,SOUND_LEVELS + 1
	rts
2:	move.b	%d0,%d1
	sub.b	%d2,%d1
	move.b	%d1,SOUND_LEVELS
	move.b	%d0,SOUND_LEVELS + 1
	rts

	PLAY_ROUTINE
