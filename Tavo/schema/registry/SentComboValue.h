#pragma once
// What a whole form's save sends for a combo read live, for the checks that must agree with it.

#include "platform/base/CString.h"

class CControlItem;

// UTF-8 and trimmed: the code of the chosen entry of a coded combo, else the text the combo
// shows; nothing without its window.
[[nodiscard]] CString SentComboValue(const CControlItem& combo);
