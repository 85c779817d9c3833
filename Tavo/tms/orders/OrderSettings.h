#pragma once
// This machine's settings of the order editor ("order_type", "order_station", "currency",
// "cargo_currency", "unit_of_weight", "unit_of_volume"), read with a length limit and, for codes,
// only when the service's constants know them; anything else counts as unset.

#include "platform/CString.h"

// The setting when it is a code of the constant group (or, for "order_type" without such a
// group, one of the order types); empty otherwise.
[[nodiscard]] CString OrderSettingCode(const char* name, const char* constantType);
// A free text setting ("order_station") cut at nothing: longer than the limit counts as unset.
[[nodiscard]] CString OrderSettingText(const char* name, size_t limit);
// True when the code is one of the constant group's.
[[nodiscard]] bool IsOrderConstant(const char* constantType, const CString& code);
