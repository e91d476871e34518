/* The simulator program's entry: the runtime's loop. A program that drives
 * the runtime itself (a test) brings its own main, and this file is then not
 * linked. */
#include "plcfirmware.h"

int main(int argc, char **argv)
{
    return kyb_sim_main(argc, argv);
}
