/*
 * Exit codes of the PC simulator that the editor tells apart from a program
 * that stopped by itself: the runtime could not set up the simulation at all,
 * so the user is told why it did not start rather than that the program's C
 * code failed.
 */
#pragma once

/* The shared variable block could not be opened or placed where the
 * program's 32-bit address words can name it. */
#define KYB_SIM_EXIT_NO_MEMORY 3
/* The program itself lies above the 32-bit addresses (it was not linked at
 * a fixed low address). */
#define KYB_SIM_EXIT_HIGH_PROGRAM 4
