#pragma once
// This machine's settings of the order editor ("order_type", "order_station", "currency",
// "cargo_currency", "unit_of_weight", "unit_of_volume"), read with a length limit and, for codes,
// only when the service's constants know them; anything else counts as unset.

#include "platform/base/CString.h"

class CAPPParamItem;
class CMyComboBox;

// The setting when it is a code of the constant group (or, for "order_type" without such a
// group, one of the order types); empty otherwise.
[[nodiscard]] CString OrderSettingCode(const char* name, const char* constantType);
// A free text setting ("order_station") cut at nothing: longer than the limit counts as unset.
[[nodiscard]] CString OrderSettingText(const char* name, size_t limit);
// The service's constants of that type; null before they came or without a group of the type.
[[nodiscard]] const CAPPParamItem* OrderConstants(const char* constantType);
// The constant's description (UTF-8, as the service sends it); empty when it has none.
[[nodiscard]] CString OrderConstantDescr(const char* constantType, const CString& code);
// True when the code is one of the constant group's.
[[nodiscard]] bool IsOrderConstant(const char* constantType, const CString& code);
// The business types (s_business_type) of an order type into the emptied box, shown by their
// descriptions: the import ones ("i_...") for a purchase, the others for any other type.
void FillBusinessTypeBox(CMyComboBox& box, bool purchase);
