#pragma once
// The creator of a dialog that needs nothing beyond its owner and the common open arguments.

#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

template <class Dialog>
std::unique_ptr<CMyDialog> MakeDialogWithOpenArgs(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Dialog>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}
