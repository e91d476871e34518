/*
 * Template part 3: the end of the program. Controllers of this family have
 * no operator screen: the firmware is handed empty screen tables.
 */
static const page_t kyb_no_pages[1] = {{0}};
static const obj_t kyb_no_objects[1] = {{0}};

void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size)
{
    *page_addr = (U32)kyb_no_pages;
    *page_size = 0;
    *obj_addr = (U32)kyb_no_objects;
    *obj_size = 0;
}

#include "plcmoduleend.c"
