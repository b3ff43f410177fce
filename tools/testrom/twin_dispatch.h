/* The test ROM's way into the 68k twins of game routines (tests/game/twins):
   a test stops the main loop, writes a request record and starts the CPU at
   TW_DISPATCH, which enters the twin at its game address with the request's
   registers; the twin's return lands at TW_RETURN, which flags the request
   done and spins. Plain defines only: the assembler includes this file too. */
#ifndef TVN_TWIN_DISPATCH_H
#define TVN_TWIN_DISPATCH_H

/* ---- Code (twin_dispatch.S, placed by main.ld) ---- */
#define TW_DISPATCH 0x000FF000
#define TW_RETURN (TW_DISPATCH + 0x40)
/* Twin bodies that do not fit at their address (section .far) go to free
   ROM that no game code or table uses: those of routines below 0x030000 and
   from 0x0A0000 up between the program and the native-layer test routines;
   those of the boss's body states (0x043000-0x0443FF) before the boot
   colours; the rest of 0x040000-0x04FFFF after the sound tables; the others
   between the native-layer test routines and the dispatcher. */
#define TW_FAR 0x000E2000
#define TW_FAR_END 0x000F0000
#define TW_FAR_STATES 0x000AF000
#define TW_FAR_STATES_END 0x000B2000
#define TW_FAR_MID 0x000B6000
#define TW_FAR_MID_END 0x000C0000
#define TW_FAR_HIGH 0x000F0800
#define TW_FAR_HIGH_END 0x000FF000

/* ---- Work RAM: the request record ---- */
#define TW_REQUEST 0x0041FF80
#define TW_ROUTINE (TW_REQUEST + 0)   /* long: the routine's game address */
#define TW_REGS (TW_REQUEST + 4)      /* 15 longs: D0-D7, A0-A6 */
#define TW_A7 (TW_REQUEST + 64)       /* long: A7 at the routine's entry */
#define TW_SR (TW_REQUEST + 68)       /* word: SR at the routine's entry */
#define TW_DONE (TW_REQUEST + 70)     /* byte: set at TW_RETURN */
#define TW_REQUEST_END (TW_REQUEST + 72)

/* A7 at entry unless a case chooses another: the return address TW_RETURN
   is stored there, the routine's stack arguments above it. */
#define TW_STACK 0x0041FF00

#endif
