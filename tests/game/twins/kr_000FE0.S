| Input latch: last frame's player bytes kept, this frame's gathered from
| the input ports (active low), and the new presses: a bit is 0 only on
| the frame its key goes down.
#include "frame_service.h"

#define PLAYER_1 0x00400098 /* previous, current */
#define PLAYER_2 0x0040009A
#define PRESSES 0x0040009C /* player 1, player 2 */

| Bit \bit of 0x4A0002 as bit 7 of the player byte in d1, which goes to
| the player's current byte.
.macro	PLAYER_BYTE bit, player
	btst	#\bit,INPUT_BUTTONS
	beq	.Lup\@
	bset	#7,%d1
.Lup\@:
	move.b	%d1,\player + 1
.endm

| The new presses of one player into d0 and to \to.
.macro	PRESSES_OF player, to
	move.b	\player,%d0
	not.b	%d0
	or.b	\player + 1,%d0
	move.b	%d0,\to
.endm

	jmp	input_latch		| the next routine is at 0x00141C

	.section .far,"ax"
input_latch:
	move.b	PLAYER_1 + 1,PLAYER_1
	move.b	PLAYER_2 + 1,PLAYER_2
	moveq	#0,%d7
	move.b	INPUT_DIRS,%d7
	move.b	%d7,%d1
	andi.b	#0x0F,%d1
	move.b	INPUT_BUTTONS + 1,%d0
	andi.b	#0x07,%d0
	lsl.b	#4,%d0
	or.b	%d0,%d1
	PLAYER_BYTE 4,PLAYER_1
	lsr.b	#4,%d7
	move.b	%d7,%d1
	move.b	INPUT_BUTTONS + 1,%d0
	andi.b	#0x70,%d0
	or.b	%d0,%d1
	PLAYER_BYTE 5,PLAYER_2
	PRESSES_OF PLAYER_1,PRESSES
	PRESSES_OF PLAYER_2,PRESSES + 1
	rts
