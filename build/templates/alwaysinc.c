/*
 * The first text the program generator includes in every controller
 * program, right after the revision define and the defines of the module
 * classes, before the helper files the commands name and before the CPU
 * family's own template parts: the declarations the firmware offers (types,
 * drivers and their control codes, the data shared with the firmware, the
 * macros of the generated tables), the word helpers of the module code and
 * the number helpers of the commands' C.
 */
#include "kybword.c"
#include "kybnum.c"
#include "plcfirmware.h"
