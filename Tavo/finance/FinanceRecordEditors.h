#pragma once
// The money editors of one record (a charge, a claim, an expense type, a payable): made on the
// opener's window with the common arguments, they open the handed "id" unless a new record is
// asked for.

#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

template <class Editor> void RegisterRecordEditorClass(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<Editor>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        if (args.HasField("id") && !args.newRecord)
            editor->SetRecordId(args.GetField("id"));
        return editor;
    });
}
