#pragma once
// A waybill's legs as its detail pages (the waybill's own and the cargo tracking's) list them.

class CAPPParamItem;

// Every kind of leg (drayage, transfer, transport) shows its state in the one state column.
void ShowLegStateInStateColumn(CAPPParamItem& leg);
