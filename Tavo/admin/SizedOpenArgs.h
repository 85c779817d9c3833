#pragma once
// The arguments the administration's pages and dialogs open another dialog with: over the opener,
// at the size the opener gives (not fitted to the screen).

#include "Tavo/framework/dialog/DialogFactory.h"

[[nodiscard]] DialogOpenArgs SizedOpenArgs(CWnd* owner, int width, int height);
