#pragma once
// The GDI+ subset the program draws with (namespace Gdiplus).

#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/GdiPlusPath.h"
#include "platform/gdi/GdiPlusStream.h"
#include "platform/gdi/GdiPlusTypes.h"
