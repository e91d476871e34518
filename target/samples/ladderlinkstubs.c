/*
 * What the sample controller module leaves to the link: a project without
 * panel screens and without Modbus tables has empty screen and
 * communication tables and no Modbus address tables to fill.
 */
#include "target/moduleabi.h"

static const U32 no_pages[0];
static const U32 no_objects[0];
static const U32 no_devices[0];
static const U32 no_tags[0];

void get_pagobj_info(U32 *page_addr, U32 *page_size, U32 *obj_addr, U32 *obj_size)
{
    *page_addr = (U32)no_pages;
    *page_size = 0;
    *obj_addr = (U32)no_objects;
    *obj_size = 0;
}

void get_devtag_info(U32 *dev_addr, U32 *dev_size, U32 *tag_addr, U32 *tag_size)
{
    *dev_addr = (U32)no_devices;
    *dev_size = 0;
    *tag_addr = (U32)no_tags;
    *tag_size = 0;
}

void modb_array_init(void) {}
