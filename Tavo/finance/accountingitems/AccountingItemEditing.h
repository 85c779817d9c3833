#pragma once
// What both "添加会计科目" editors share: the parent taken from the opener, the commands they
// answer and the checks of code and name before a save.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/windows/WinUser.h"

#include <memory>

class CMyDialog;

// A new-item editor whose parent is the opener's "parent_code" and "parent_dir". Both are
// taken out of the record so that they are not sent again as fields of the new item.
template <class Editor> std::unique_ptr<CMyDialog> MakeAccountingItemEditor(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<Editor>(args);
    editor->m_editNew = 1;
    editor->m_parentCode = args.GetField("parent_code");
    editor->m_parentDir = args.GetField("parent_dir");
    editor->m_record.RemoveValue("parent_code");
    editor->m_record.RemoveValue("parent_dir");
    return editor;
}

// Save runs the editor's checked save and the three ways out (close, cancel, exit) close
// it unsaved. False for any other command, which is the base dialog's to answer.
template <class Editor> [[nodiscard]] bool AnswerAccountingItemCommand(Editor& editor, int code, int id)
{
    switch (id) {
    case kCmdSave:
        editor.SaveItem(code, id);
        return true;
    case kCmdCloseForm:
    case kCmdCancel:
    case kCmdExit:
        editor.EndDialog(IDCANCEL);
        return true;
    default:
        return false;
    }
}

// The code against the parent's, then the name, in the form of that table; warns of the first
// that is wrong and returns false.
[[nodiscard]] bool CheckAccountingItemCodeAndName(CMyDialog& editor, const char* table,
                                                  const CString& parentCode);
