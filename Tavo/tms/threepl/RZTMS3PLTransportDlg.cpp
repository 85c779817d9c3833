// The 3PL transport editor: configuration, opening, replies by tag, the row buttons' states, the
// caption, edit mode, the header's reactions, the combo sources, the order row actions and the
// save with its orders.

#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

CString RunNowText()
{
    char now[32];
    GetNowText(now);
    return now;
}

// The department's title as the session keeps it (UTF-8, as record values are).
CString RunDepartmentTitle()
{
    if (theSession == nullptr)
        return {};
    return theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
}

} // namespace

CRZTMS3PLTransportDlg::CRZTMS3PLTransportDlg(CWnd* pParentWnd)
    : CRZTMSRowsFeeEditorDlg(pParentWnd, kTable, kOrders, kRowsShape)
{
}

std::unique_ptr<CMyDialog> CRZTMS3PLTransportDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CRZTMS3PLTransportDlg>(args);
    if (!args.newRecord && args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

void CRZTMS3PLTransportDlg::PresetNewRecord()
{
    m_record.SetValue("making_time", RunNowText());
    if (m_record.GetValue("out_type") == "self")
        m_record.SetValue("carrier_name", RunDepartmentTitle());
}

void CRZTMS3PLTransportDlg::LoadLookups()
{
    LoadRunLookups("origin", "dest");
}

int CRZTMS3PLTransportDlg::OnCommandId(int code, int id)
{
    if (id == kCmdShareFees) {
        OpenShareSettings(kSharedFee);
        return 1;
    }
    return CRZTMSRowsFeeEditorDlg::OnCommandId(code, id);
}

void CRZTMS3PLTransportDlg::OnItemModified(int code, int id)
{
    if (!Editable())
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == kSharedFee && item->parent != nullptr &&
        item->parent->name == kTable)
        ShareFee(kSharedFee);
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMS3PLTransportDlg::OnItemChanged(int code, int id)
{
    if (!Editable()) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "driver_name") {
        // Picking a driver fills the vehicle only on a new run.
        if (m_editNew)
            OnDriverSelected(item, FALSE);
        return;
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZTMS3PLTransportDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // Running empty follows no state here; without a current row it is off with the rest.
    if (EnableRowStateButtons("t_s") == nullptr) {
        for (const int command : {kCmdRunEmpty, kCmdCancelRunEmpty}) {
            if (FindItemById(command) != nullptr)
                EnableItemById(command, FALSE);
        }
    }
    ShowStatementNumber();
}

void CRZTMS3PLTransportDlg::UpdateCaption()
{
    const CString number = m_record.GetValue("number");
    // The number is server text: it is shown, never used as a format.
    m_captionText = m_editNew || number.IsEmpty()
                        ? CString("运输节点信息")
                        : CString("运输节点信息【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    CRZBaseDlg::UpdateCaption();
}
