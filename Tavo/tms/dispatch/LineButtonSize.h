#pragma once
// The small buttons under a dispatch note's lines share one size.

#include "platform/base/Geometry.h"

class CMyDialog;

// The size of the widest caption's button (短信通知) on the page, at least 64×24.
[[nodiscard]] CSize LineButtonSize(CMyDialog& page);
