#pragma once
// The names of the system's printers, filled by the printer enumeration in the background and
// read by the printer lists of the dialogs, both under the lock.

#include "src/system/Lock.h"

#include <list>
#include <string>

extern CLock thePrinterNamesLock;
extern std::list<std::string> thePrinterNames;
