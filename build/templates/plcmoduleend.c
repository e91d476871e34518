/*
 * The end of every controller program, shared by the third template part
 * of every CPU family: the exit function and, for the controller, the ABI
 * table and the entry function the firmware's loader calls. The simulator
 * runtime calls app_init, app_proc and app_exit itself, so the PC build has
 * neither.
 */
#ifndef KYB_PLCMODULEEND_C
#define KYB_PLCMODULEEND_C

/* Every handle is given back, in a fixed order; the variable block of the
 * controller is cleared (the simulator's block belongs to the editor). */
int app_exit(void)
{
    DRV_CLOSE(din);
    DRV_CLOSE(dout);
    DRV_CLOSE(ain);
    DRV_CLOSE(aout);
    DRV_CLOSE(hso);
    DRV_CLOSE(enc);
    DRV_CLOSE(pid);
    DRV_CLOSE(sen);
    DRV_CLOSE(wqd);
    DRV_CLOSE(rtc);
    DRV_CLOSE(com);
    DRV_CLOSE(net);
    DRV_CLOSE(pnfo);
    LIB_CLOSE(math);
    LIB_CLOSE(memi);
#ifndef PLC_SIM
    Mem_Set((void *)plcif.PlcVar, 0, sizeof(plcvar_t));
#endif
    return 1;
}

#ifndef PLC_SIM
APP_ABI_SECTION const kybplc_abi_t kybplc_abi = {
    (U32)app_main,  (U32)_sstart, (U32)_data_loadaddr, (U32)_data_start, (U32)_data_end,  (U32)_bss_end,
    (U32)_pa_start, (U32)_pa_end, (U32)_ia_start,      (U32)_ia_end,     (U32)_fia_start, (U32)_fia_end,
};

/* Called by the loader with the load offset: puts the initial values of
 * .data into RAM, fills the interface record, clears the variable block and leaves the entry points (plus the offset)
 * and the record's address in the mailbox. The two hooks are image
 * addresses handed to the firmware, so they carry the offset too. */
APP_ENTRY_SECTION void app_main(U32 load_offset)
{
    app_copy_data(load_offset);
    plcif.OutImage = (U32)plcvar.QP;
    plcif.OutImage2 = (U32)plcvar.QP;
    plcif.InImage = (U32)plcvar.IP;
    plcif.InImage2 = (U32)plcvar.IP;
    plcif.IPPrev = (U32)IP_prev;
    plcif.IPFilt = (U32)IP_filt;
    plcif.SIAddr = (U32)SI;
    plcif.SBAddr = (U32)SB;
    plcif.PlcVar = (U32)&plcvar;
    plcif.Word9 = 0;
    plcif.MemLen = 0;
    plcif.AbiStart = (U32)_abi_start;
    plcif.SetFromPowerOn = (U32)SetFromPowerOn + load_offset;
    plcif.ReadFromFlash = (U32)ReadFromFlash + load_offset;

    volatile U8 *block = (volatile U8 *)&plcvar;
    for (U32 i = 0; i < sizeof(plcvar); i++)
        block[i] = 0;

    app_entry_point = load_offset;
    app_mailbox_t *mailbox = (app_mailbox_t *)APP_MAILBOX_ADDR;
    mailbox->app_init = (U32)app_init + load_offset;
    mailbox->app_exit = (U32)app_exit + load_offset;
    mailbox->app_proc = (U32)app_proc + load_offset;
    mailbox->plcif = (U32)&plcif;
    drvif = (fw_table_t *)APP_DRVIF_ADDR;
    libif = (fw_table_t *)APP_LIBIF_ADDR;
}
#endif

#endif
