#pragma once
// The stamps painted over documents: receipt states (80 x 56 cells, bitmap resource 279) and
// document states (118 x 56 cells, bitmap resource 248). Empty until the first dialog fills
// them; shared by every dialog.

#include "platform/gdi/GdiImageList.h"

inline constexpr UINT IDB_RECEIPT_STAMPS = 279;
inline constexpr UINT IDB_STATE_STAMPS = 248;

extern CImageList theReceiptStampImages;
extern CImageList theStateStampImages;
