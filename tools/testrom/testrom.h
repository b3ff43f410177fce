/* Fixed addresses of the test ROM set's programs, shared by their 68k sources
   and by the tests that inspect a running board. Plain defines only: the
   assembler includes this file too. */
#ifndef TVN_TESTROM_H
#define TVN_TESTROM_H

/* ---- Main program: work RAM (0x400000-0x41FFFF) ---- */
#define TR_STACK_TOP 0x00420000
/* Kept across a watchdog reset: the boot code never clears it. */
#define TR_BOOTS 0x00400000        /* long: times the program has booted */
/* Cleared by the boot code (TR_VARS_START up to TR_VARS_END). */
#define TR_VARS_START 0x00400010
#define TR_MAGIC 0x00400010        /* long: TR_MAGIC_VALUE once boot is done */
#define TR_IRQ2_COUNT 0x00400014   /* long: level-2 interrupts taken */
#define TR_IRQ3_COUNT 0x00400018   /* long: level-3 interrupts taken */
#define TR_FRAMES 0x0040001C       /* long: main-loop passes (one per frame) */
#define TR_SETTING_READ 0x00400020 /* word: EEPROM setting word as read at boot */
#define TR_SETTING_WRITTEN 0x00400022 /* word: value written back */
#define TR_IN_BUTTONS 0x00400024   /* word: 0x4A0002 as last read */
#define TR_IN_SYSTEM 0x00400026    /* byte: 0x4A0000 as last read */
#define TR_IN_DIRS 0x00400027      /* byte: 0x4A0007 as last read */
#define TR_SOUND_SENT 0x00400028   /* long: commands sent to the sound CPU */
#define TR_SOUND_ANSWERED 0x0040002C /* long: commands the sound CPU answered */
#define TR_FAULT 0x00400030        /* word: vector offset of an unexpected exception */
#define TR_VARS_END 0x00400040
/* Poked by tests, never cleared by the program:
   - TR_STOP_KICK non-zero: the main loop stops kicking the watchdog, and a
     program booting with it set (after the watchdog's reset) halts at once,
     so the reset's effects stay visible;
   - TR_SPIN non-zero: the main loop waits for the next frame by polling
     instead of sleeping in STOP, so the CPU executes all frame long. */
#define TR_STOP_KICK 0x00400100
#define TR_SPIN 0x00400101

#define TR_MAGIC_VALUE 0x54564E31 /* "TVN1" */

/* EEPROM word holding the setting the program keeps across runs: a boot
   counter, 0 when the chip is erased. */
#define TR_SETTING_WORD 0

/* Text RAM cells the inputs are printed to every pass, one hex digit a cell
   across a row (2 bytes a cell, 128 a row): the buttons word, a blank, the
   system byte, a blank, the directions byte. Row 21 from column 20, where the
   video scene shows them, framed by blank cells (video_scene.h). */
#define TR_TEXT_INPUTS 0x0061CAA8
#define TR_TEXT_CELLS 10
#define TR_TEXT_ATTR 0x1E /* colour bank 15 in bits 14-9 */

/* Video memory the boot code fills with a known content:
   - palette entry i (long at 0x440000 + 4i) = (i * TR_PAL_STEP) & 0xFFFFFF;
   - playfield 0 entry n (0..2047, two words at 0x610000 + 4n): attribute
     n >> 6 (colour bank = tile row), tile word n + 1;
   - sprite RAM word i (0..TR_SPR_WORDS-1) = TR_SPR_BASE + i;
   - pivot RAM long j (0..7, the first tile) = 0x11111111 * (j + 1);
   - line RAM: the enable word of the playfield-0 control section at line
     TR_LINE and that control word (TR_LINE_PF0_CONTROL);
   - control register k (long at 0x660000 + 4k) = TR_CTRL_STEP * (k + 1). */
#define TR_PAL_STEP 0x00010307
#define TR_SPR_BASE 0x1000
#define TR_SPR_WORDS 64
#define TR_LINE 31
#define TR_LINE_PF0_ENABLE (0x00620E00 + 2 * TR_LINE)
#define TR_LINE_PF0_WORD (0x0062B000 + 2 * TR_LINE)
#define TR_LINE_PF0_CONTROL 0x0003
#define TR_CTRL_STEP 0x01000100

/* ---- Shared RAM mailbox (main 0xC00000 + i, sound 0x140000 + 2i) ---- */
#define TR_MB_COMMAND 0x700 /* byte: command sequence number, written by main */
#define TR_MB_ARG 0x701     /* byte: command argument */
#define TR_MB_ACK 0x702     /* byte: last sequence number answered by sound */
#define TR_MB_REPLY 0x703   /* byte: argument XOR 0xFF */
#define TR_MB_ALIVE 0x704   /* byte: counted up on every 1 kHz tick of the sound program */
#define TR_MB_MAIN(i) (0x00C00000 + (i))       /* as the main CPU sees it */
#define TR_MB_SOUND(i) (0x00140000 + 2 * (i))  /* as the sound CPU sees it */

/* ---- Sound program ---- */
#define TR_SOUND_STACK_TOP 0x00010000

#endif
