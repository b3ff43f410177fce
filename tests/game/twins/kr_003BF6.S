| Coin sound, while coin sounds are pending: a timer of four frames
| started, and when it runs out one sound less and sound code 3 played,
| once the game has started up and the sound board is not restarting.
#include "coins.h"
#include "sound.inc"

	jmp	coin_sound		| the next routine is at 0x003C48

	.section .far,"ax"
coin_sound:
	tst.b	COIN_SOUND_COUNT
	beq	9f
	tst.b	COIN_SOUND_TIMER
	bne	1f
	move.b	#4,COIN_SOUND_TIMER
	rts
1:	subq.b	#1,COIN_SOUND_TIMER
	bne	9f
	subq.b	#1,COIN_SOUND_COUNT
	tst.b	STARTUP_DONE
	bpl	9f
	tst.b	SOUND_RESTART
	bmi	9f
	move.w	#3,-(%sp)
	bsr	play
	addq.l	#2,%sp
9:	rts

	PLAY_ROUTINE
