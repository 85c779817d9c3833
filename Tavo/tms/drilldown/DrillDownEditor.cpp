/*
 * Opens a record in a modeless editor and keeps at most one such editor per object. Open first
 * makes room by closing the previous editor, asking if it has unsaved input, then creates the new
 * one by class name and shows it. Between calls only the dialog id is kept, and Current turns it
 * back into a pointer each time.
 */
#include "Tavo/tms/drilldown/DrillDownEditor.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

namespace
{

constexpr const char* kDrillDownDiscardQuestion = "该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？";

bool DrillDownEditorUnsaved(CMyDialog& editor)
{
    return editor.IsRecordDirty() != 0 || editor.m_pendingChanges > 0;
}

} // namespace

CMyDialog* CDrillDownEditor::Current() const
{
    if (m_dialogId == 0)
        return nullptr;
    // The lock covers both the lookup and the window check. A dialog still in the map but without
    // a window counts as closed.
    CLockGuard guard(theDialogMapLock);
    CMyDialog* editor = FindDialog(m_dialogId);
    return editor != nullptr && editor->GetSafeHwnd() != nullptr ? editor : nullptr;
}

bool CDrillDownEditor::MakeRoom(CMyDialog& asker)
{
    CMyDialog* editor = Current();
    if (editor == nullptr) {
        m_dialogId = 0;
        return true;
    }
    if (DrillDownEditorUnsaved(*editor)) {
        editor->ShowWindow(SW_RESTORE);
        editor->BringWindowToTop();
        if (asker.AskYesNo(kDrillDownDiscardQuestion) != 1)
            return false;
        // The question ran its own message loop: the user may have closed the editor meanwhile.
        editor = Current();
    }
    if (editor != nullptr)
        editor->DeleteWhenIdle();
    m_dialogId = 0;
    return true;
}

bool CDrillDownEditor::Show(std::unique_ptr<CMyDialog> editor, UINT templateId)
{
    if (!editor)
        return false;
    CMyDialog* shown = editor.release();
    if (!shown->Create(templateId, nullptr)) {
        // The id is recorded only after success, so it stays 0 here, as MakeRoom left it.
        shown->DeleteWhenIdle();
        return false;
    }
    // Nobody owns it: it deletes itself after its window is destroyed.
    shown->SetAutoDelete(true);
    m_dialogId = shown->GetDialogId();
    shown->ShowWindow(SW_SHOW);
    shown->BringWindowToTop();
    return true;
}

bool CDrillDownEditor::Open(CMyDialog& asker, const char* editorClass, int width, int height,
                            const CString& recordId)
{
    // The old editor is given up before the new one is created, so a failure further down leaves
    // none open.
    if (!MakeRoom(asker))
        return false;
    const CSize size = asker.FitSizeToScreen(width, height);
    DialogOpenArgs args;
    args.width = size.cx;
    args.height = size.cy;
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(editorClass, args);
    if (!editor)
        return false;
    // Set before Show creates the window, so the id is already there when the editor initialises.
    editor->SetRecordId(recordId);
    return Show(std::move(editor), CRZBaseDlg::kEmptyTemplate);
}
