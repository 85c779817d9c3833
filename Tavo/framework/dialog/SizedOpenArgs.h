#pragma once
// The start of opening a dialog by name from another: over the opener, at the size the opener
// gives as it is (FittedOpenArgs.h fits it to the font size and the screen first).

#include "Tavo/framework/dialog/DialogFactory.h"

[[nodiscard]] DialogOpenArgs SizedOpenArgs(CWnd* owner, int width, int height);
