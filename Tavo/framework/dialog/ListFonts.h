#pragma once
// The two process-wide fonts of list rows and list headers, made by the first dialog that
// finds them missing.

#include "platform/gdi/GdiFont.h"

extern CFont theGridMainFont;
extern CFont theGridSecondFont;
