#pragma once
// Pages that list waiting waybills hear when a transport or transfer order changes: they ask
// again for the waybills of that order, whatever their state, so that those no longer waiting
// leave the list.

#include "platform/base/CString.h"

class CAPPParamItem;

// Fills `params` with the waybill query of the order named by the event's row; false when the
// event is not an order's or its row carries no id.
bool WaybillsOfOrderEvent(const CString& eventName, const CAPPParamItem* row, const CString& queryType,
                          CAPPParamItem& params);
