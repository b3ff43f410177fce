| The presentation screen's step of a frame, a task routine. Flashing
| (state non-zero): the two darkening steps by turns, the countdown run
| down, then the state -1. Waiting (state 0): a button of player 1, or of
| player 2 where the option allows, fades the channel of the screen's sound
| and shows the message. Then it waits a frame.
#include "presentation.inc"
#include "music.inc"
#include "fade.inc"

#define NEW_PRESSES_1 0x0040009C /* bytes, active low */
#define NEW_PRESSES_2 0x0040009D
#define ONE_PLAYER_ONLY 0x004022AE
#define SCREEN_SOUND 107
#define SCREEN_SOUND_FADE 45

| On to \pressed when bit 4 or 5 of the byte at \at is low.
.macro	PRESSED at, pressed
	move.b	\at,%d0
	andi.b	#0x30,%d0
	cmpi.b	#0x30,%d0
	bne.s	\pressed
.endm

step:	tst.w	SCREEN_STATE(%a2)
	beq.s	.Lwaiting
	btst	#0,FLASH_COUNT + 1(%a2)
	beq.s	1f
	jsr	0x000A62B0
	bra.s	2f
1:	jsr	0x000A62E0
2:	tst.w	FLASH_COUNT(%a2)
	beq.s	3f
	subq.w	#1,FLASH_COUNT(%a2)
	bra.s	.Lwait
3:	move.w	#-1,SCREEN_STATE(%a2)
	bra.s	.Lwait

.Lwaiting:
	PRESSED	NEW_PRESSES_1, .Lpressed
	tst.b	ONE_PLAYER_ONLY
	bne.s	.Lwait
	PRESSED	NEW_PRESSES_2, .Lpressed
	bra.s	.Lwait
.Lpressed:
	movea.l	SOUND_TABLE_PTR,%a0
	movea.l	4 * SCREEN_SOUND(%a0),%a0
	moveq	#0,%d0
	move.b	2(%a0),%d0
	clr.w	-(%sp)
	move.w	%d0,-(%sp)
	move.w	#SCREEN_SOUND_FADE,-(%sp)
	move.w	#SCREEN_SOUND,-(%sp)
	bsr	channel_fade
	addq.l	#8,%sp
	move.w	#1,SCREEN_STATE(%a2)
	jsr	0x000A6266
	jsr	0x000A6288

.Lwait:	WAIT_FRAME .Lwaited
.Lwaited:
	addq.l	#2,%sp
	rts

	CHANNEL_FADE
