| Floor program: the line tables switched on and cleared.

#include "floor.inc"

	jmp	tables_on

	.section .far,"ax"
tables_on:
	st	RASTER_TABLES_ON
	jsr	RASTER_RESET
	NEXT_STATE 0x01426A
	rts
