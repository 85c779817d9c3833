#pragma once
// Taking a GBK text apart at a separator character.

#include "platform/base/CString.h"

#include <vector>

// The parts of the text between separators (empty parts kept, the part after the last
// separator always added), a GBK character's trail byte never taken for the separator; the
// index of the last part.
int SplitTextByChar(const CString& text, char separator, std::vector<CString>& parts);
