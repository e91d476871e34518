/*
 * Template part 3: the end of the program. The panel tables stand right
 * before it (empty in the simulator build, which has no screen).
 */
void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size)
{
    *page_addr = (U32)page_table;
    *page_size = sizeof(page_table) / sizeof(page_table[0]);
    *obj_addr = (U32)obj_table;
    *obj_size = sizeof(obj_table) / sizeof(obj_table[0]);
}

#include "plcmoduleend.c"
