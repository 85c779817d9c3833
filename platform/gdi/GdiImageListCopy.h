#pragma once
// Copies of image lists: a list cut once lends its pictures to every list made from it.

#include "platform/gdi/GdiImageList.h"

// A new list of the same images; the pictures are shared until either list changes one.
// NULL when the list is not one.
HIMAGELIST ImageList_Duplicate(HIMAGELIST list);
