} plcvar_t;

/* The variable block: the module's own on the controller, the memory the
 * editor shares with the PC simulator there. */
#ifdef PLC_SIM
plcvar_t *plcvar;
/* There the block is the memory shared with the editor, of a fixed size: a
 * program whose variables (arrays above all) take more is not built, rather
 * than written past that memory. The compiler's line names it in the find
 * list (in the compiler's language, as its other lines are). */
_Static_assert(sizeof(plcvar_t) <= KYB_SIM_MEMORY_SIZE,
               "the variables take more than the 30720 bytes the simulator shares with the editor");
#else
plcvar_t plcvar;
#endif

/* Called once by the firmware before the first cycle; the program generator
 * writes the rest of it. The simulator's input image is the force-to-1 image,
 * which the editor writes, so only the controller sets the force images. */
int app_init(void)
{
#ifdef PLC_SIM
    plcvar = (plcvar_t *)kyb_sim_block;
    plcvar_t *mem = plcvar;
#else
    plcvar_t *mem = &plcvar;
#endif
    I32 params[16];
    (void)params;
    kyb_module_start((U32)mem, sizeof(plcvar_t));
#ifndef PLC_SIM
    Mem_Set(mem->IP_Force0, 1, PLC_IMAGE_SIZE);
    Mem_Set(mem->IP_Force1, 0, PLC_IMAGE_SIZE);
#endif
    kyb_open_io(mem->IP, mem->QP);
    if ((memi = LIB_OPEN(LIBRARY_MEMI, 0)) != DRIVER_INVALID) {
        kyb_memory_area(IOCTL_MEMI_AREA_3, &mem->var_Int, sizeof(mem->var_Int));
        kyb_memory_area(IOCTL_MEMI_AREA_4, &mem->var_Word, sizeof(mem->var_Word));
        kyb_memory_area(IOCTL_MEMI_AREA_5, &mem->var_float, sizeof(mem->var_float));
        kyb_memory_area(IOCTL_MEMI_AREA_6, &mem->var_bit, sizeof(mem->var_bit));
        kyb_screen_tables();
    }
    kyb_open_drivers();
    cl_FSetValuesTemplates();
