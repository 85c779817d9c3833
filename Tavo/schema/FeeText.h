#pragma once

#include "platform/CString.h"

// The amount text with exactly two fraction digits: a point added when missing, further digits
// cut (never rounded), missing ones padded with "0".
CString FormatFixed2(const CString& text);
