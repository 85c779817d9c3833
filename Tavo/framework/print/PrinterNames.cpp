/*
 * Defines the printer-name list and its lock, each placed by a global-order macro.
 */
#include "Tavo/framework/print/PrinterNames.h"

#include "src/system/GlobalOrder.h"

CLock thePrinterNamesLock TAVO_GLOBAL_ORDER(PrinterNamesLock);
TAVO_GLOBAL_MARK(PrinterNamesLock);
std::list<std::string> thePrinterNames TAVO_GLOBAL_ORDER(PrinterNames);
TAVO_GLOBAL_MARK(PrinterNames);
