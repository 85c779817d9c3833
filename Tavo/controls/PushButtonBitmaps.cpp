#include "Tavo/controls/PushButtonBitmaps.h"

#include "src/system/GlobalOrder.h"

CBitmap thePushButtonBitmaps[kPushButtonBitmapCount] TAVO_GLOBAL_ORDER(PushButtonBitmaps);
TAVO_GLOBAL_MARK(PushButtonBitmaps);
