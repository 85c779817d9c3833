#pragma once
// The waybill's acceptance date as a save checks it.

#include "platform/base/CString.h"

class CControlItem;

// Whether the acceptance date stands within five years of today (with the session's offset),
// read from its control where it has one, else from its stored "yyyy-mm-dd".
[[nodiscard]] bool AcceptDateInRange(const CControlItem& dateItem);
// "【caption】输入有误，请输入正确后再保存！", the caption without its colon.
[[nodiscard]] CString AcceptDateWarning(const CControlItem& dateItem);
