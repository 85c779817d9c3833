#pragma once
// Gathers the system's printer names into thePrinterNames once, on a thread of its own, so
// that print setup never waits on a slow spooler; and fills printer combos from that list.

#include "platform/base/WinTypes.h"

class CControlItem;

// Starts the enumeration unless one started or stopped within the last 30 seconds; waits for
// it at most 3 seconds (2 for one still running from before) and lets it finish in the
// background otherwise.
void StartPrinterEnum();
// Asks a running enumeration to stop and waits for it at most 3 seconds. A thread that is
// still running afterwards finds the stop flag and adds nothing to the list.
void StopPrinterEnum();
// The thread's work: 0 when the list was filled, 1 when the spooler refused.
DWORD PrinterEnumThread();
// The item's combo gets every known name; the last one equal to the item's value is
// selected without notification.
void FillPrinterCombo(CControlItem* combo);
