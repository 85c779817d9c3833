#pragma once
// The GDI+ subset the program draws with (namespace Gdiplus).

#include "platform/GdiPlusGraphics.h"
#include "platform/GdiPlusImage.h"
#include "platform/GdiPlusPath.h"
#include "platform/GdiPlusStream.h"
#include "platform/GdiPlusTypes.h"
