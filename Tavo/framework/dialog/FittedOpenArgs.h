#pragma once
// The usual start of opening a dialog by name from another: the opener as owner and the size it
// asks for, fitted to the session's font size and the screen (SizedOpenArgs.h takes it as it is).

#include "Tavo/framework/dialog/DialogFactory.h"

[[nodiscard]] DialogOpenArgs FittedOpenArgs(CMyDialog& opener, int width, int height);
