| The debris cloud goes to the depth list as a group entry drawn by its
| own routine, keyed by its depth divisor.
#include "zoomed_layer.inc"

	asr.l	#8,%d0
	addi.w	#256,%d0
	lea	ZL_CLOUD_DRAW,%a0
	jmp	ZL_GROUP_ENTRY
