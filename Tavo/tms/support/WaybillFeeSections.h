#pragma once
// The finance part of the waybill detail view: the write-off rows of each fee kind with the
// payment types used, and the statement that holds the waybill. Nothing here is editable.

#include "platform/base/CString.h"

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CRZTable;

// The write-off and statement sections from y = top; the page height they end at.
int AddWaybillFeeSections(CMyDialog& page, CControlItem& form, int width, int left, int top,
                          COLORREF barText);
// The fee kinds' amounts copied to the "s_" fields the rows show.
void CopyWaybillFeeAmounts(CRZTable& record);
// Each kind's payment types from the write-off rows, each description once, joined by ",".
void ShowWaybillPaymentTypes(CControlItem& form, const CAPPParamItem& verifications);
// The payment-type text (UTF-8) one kind's write-off rows give; empty when none names a type.
[[nodiscard]] CString WaybillPaymentTypesOf(const CAPPParamItem& verifications, const char* kind);
