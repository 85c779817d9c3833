#pragma once
// Turning customer orders into waybills: which orders may go, the request that has the service
// make waybills of several, and the new waybill of one order opened in the waybill editor, its
// fields taken over from an allow-list of the order's.

#include "platform/base/CString.h"

#include <utility>
#include <vector>

class CAPPParamItem;
class CRZTable;
class CWnd;

// Not invalid, a positive id, and "accepted" or "doing".
[[nodiscard]] bool CanTranslateOrder(const CRZTable& order);
// The order's fields of the waybill the editor opens with (code page of the record).
[[nodiscard]] std::vector<std::pair<CString, CString>> WaybillFieldsFromOrder(const CRZTable& order);
// The waybill editor on a new waybill of the order, modal, at 1024 x 748 fitted to the screen;
// nothing for an order that may not be translated.
void OpenWaybillFromOrder(CWnd* owner, const CRZTable& order);
// An "item" with "id" and, when a positive id, the order's "department_id" under items.
void AddOrderItem(CAPPParamItem& items, const CRZTable& order);
