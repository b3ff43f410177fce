| Ceiling projector: a band above the screen fills on up through line 254, past the tables' end.

#include "projector.inc"

	jmp	project

	.section .far,"ax"
project:	PROJECTOR 255
