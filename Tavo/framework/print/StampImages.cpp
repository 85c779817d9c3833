/*
 * Defines the two shared stamp image lists, each placed by a global-order macro.
 */
#include "Tavo/framework/print/StampImages.h"

#include "src/system/GlobalOrder.h"

CImageList theReceiptStampImages TAVO_GLOBAL_ORDER(ReceiptStampImages);
TAVO_GLOBAL_MARK(ReceiptStampImages);
CImageList theStateStampImages TAVO_GLOBAL_ORDER(StateStampImages);
TAVO_GLOBAL_MARK(StateStampImages);
