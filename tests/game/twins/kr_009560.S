| Blinking prompt: a press of button 2 restarts the countdown, which picks
| the sprite; then one colour blinking with the frame parity and two with
| bit 1 of the countdown.

#include "depth_list.inc"
#include "palette.h"

#define ZOOM -56(%a6)
#define SCREEN_X -54(%a6)
#define SCREEN_Y -52(%a6)
#define COUNTDOWN -50(%a6)
#define INPUT_PRESS_1 0x0040009C	/* bit 5 clear: button 2 pressed */
#define BUTTON_2 5
#define PROMPT_HELD 0x000C055A
#define PROMPT_IDLE 0x000C0554
#define PARITY_COLOURS 0x000095D2	/* one colour per parity */
#define COUNTDOWN_CLEAR 0x000095D6	/* two colours each */
#define COUNTDOWN_SET 0x000095DA

	jmp	prompt			| the colours follow at 0x0095D2

	.section .far,"ax"
prompt:
	tst.w	COUNTDOWN
	beq.s	1f
	subq.w	#1,COUNTDOWN
1:	btst	#BUTTON_2,INPUT_PRESS_1
	bne.s	2f
	move.w	#59,COUNTDOWN
2:	move.w	SCREEN_X,%d0
	move.w	SCREEN_Y,%d1
	move.w	#80,%d2
	move.w	ZOOM,%d4
	move.w	#162,%d3
	lea	PROMPT_HELD,%a0
	tst.w	COUNTDOWN
	bne.s	3f
	lea	PROMPT_IDLE,%a0
3:	DEPTH_EMIT
	moveq	#0,%d1
	move.w	#0x68B4,%d0
	move.w	FRAME_PARITY,%d2
	lea	PARITY_COLOURS,%a0
	adda.w	%d2,%a0
	adda.w	%d2,%a0
	jsr	PALETTE_QUEUE_COPY
	moveq	#1,%d1
	move.w	#0x68B8,%d0
	move.w	COUNTDOWN,%d2
	andi.w	#2,%d2
	lea	COUNTDOWN_SET,%a0
	bne.s	4f
	lea	COUNTDOWN_CLEAR,%a0
4:	jmp	PALETTE_QUEUE_COPY
