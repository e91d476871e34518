} plcvar_t;

/* The variable block: the module's own on the controller, the memory the
 * editor shares with the PC simulator there. */
#ifdef PLC_SIM
plcvar_t *plcvar;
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
