/* The test ROM's routines for the native-routine layer: small 68k routines at
   fixed addresses that native twins in the layer's tests stand in for, and
   the dispatcher the main loop calls once per pass to run the ones a test
   asks for. Plain defines only: the assembler includes this file too. */
#ifndef TVN_NATIVE_TEST_H
#define TVN_NATIVE_TEST_H

/* ---- Code (native_test.S, placed at NT_BASE by main.ld) ---- */
#define NT_BASE 0x000F0000
#define NT_DISPATCH NT_BASE               /* called by the main loop */
#define NT_ROUTINE(k) (NT_BASE + 0x100 + 0x40 * (k))
#define NT_ROUTINES 13
/* Routine k is entered with A0 = its buffer NT_BUF(k) and D0 = the pass
   number << 8 | k, by a JSR from the dispatcher, which then stores the D0
   the routine returned at NT_BUF(k) + 12 and its SR at NT_BUF(k) + 16. */
#define NT_STANDARD_LAST 9   /* routines 0-9: the standard body */
#define NT_JUMP_OUT 10       /* leaves through NT_JUMP_CONT, not by RTS */
#define NT_YIELD 11          /* switches to the side task at NT_SIDE_TASK */
#define NT_MASK 12           /* masks interrupts (ORI #0x0700,SR) and returns */
#define NT_JUMP_CONT (NT_BASE + 0x500)
#define NT_SIDE_TASK (NT_BASE + 0x540)

/* The standard body: saves D1-D2 on the stack, then
     long (A0) = D0; long 4(A0) = ~D0;
     byte 0x4A0004 = low byte of D0; byte 0x4A0014 = low byte of ~D0;
   restores D1-D2, returns D0 + 1. The jump-out routine pops its return
   address into A1, writes long (A0) = D0 and jumps to NT_JUMP_CONT, which
   writes long 4(A0) = D0 and returns through A1. The yield routine saves
   A7 in NT_SAVED_SP and resumes the side task, whose stack NT_SIDE_STACK
   holds NT_SIDE_TASK; the side task counts NT_SIDE_COUNT up and switches
   back to the saved stack. */
#define NT_LATCH_A 0x004A0004
#define NT_LATCH_B 0x004A0014

/* ---- Work RAM ---- */
#define NT_REQUEST 0x00400400    /* word: bit k runs routine k; cleared after the pass */
#define NT_REPEAT 0x00400402     /* word: calls of each requested routine per pass (0 = 1) */
#define NT_PASSES 0x00400404     /* long: passes that ran a request */
#define NT_SAVED_SP 0x00400408   /* long */
#define NT_OTHER_SP 0x0040040C   /* long */
#define NT_SIDE_COUNT 0x00400410 /* long */
#define NT_SIDE_STACK 0x00400420 /* long: the side task's resume address */
#define NT_BUF(k) (0x00400500 + 0x20 * (k)) /* +8: never written by the routines */

#endif
