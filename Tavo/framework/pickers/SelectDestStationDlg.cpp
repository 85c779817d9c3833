#include "Tavo/framework/pickers/SelectDestStationDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

} // namespace

CSelectDestStationDlg::CSelectDestStationDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择卸货点";
    m_tableName.Empty();
    m_buttonMargin[3] = 50;
}

BOOL CSelectDestStationDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = 10;
    const int top = 10;
    auto* combo = new CControlItem;
    combo->name = kCombo;
    combo->type = "combo";
    combo->db_type = "string";
    combo->displayname = "卸货点:";
    combo->table_descr_item_name = "name";
    combo->namealign = kAlignRight;
    combo->fmt |= kFmtFramed;
    if (transport_type == "ltll")
        combo->fmt |= kFmtComboBadge;
    combo->name_rc.SetRect(left, top + 20, left + 90, top + 52);
    combo->value_rc.SetRect(left + 90, top + 20, left + 250, top + 52);
    AddItem(combo);
    GetOrAddTableContainer(*combo);
    // Adding a site needs the site editor; without one the picker offers only the known sites.
    if (HasDialogCreator("CAddSiteDlg"))
        (void)AddButtonItem("small_button", "添加", kCmdAddPoint, left + 254, top + 25, 70, 22);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    LoadStations();
    RecalcLayout();
    SetLookupPeriod(100);
    return TRUE;
}

void CSelectDestStationDlg::LoadStations()
{
    if (transport_type == "ltll")
        QueryDepartmentsByType(kCombo);
    else
        FillAddressBookCombo(kCombo, "transport", "name", nullptr, CString(), 3);
}

int CSelectDestStationDlg::OnCommandId(int code, int id)
{
    if (id != kCmdAddPoint)
        return CRZBaseDlg::OnCommandId(code, id);
    DialogOpenArgs args = {};
    args.owner = this;
    args.newRecord = true;
    args.mode = (m_captionStyle + 2) % 3;
    // The name typed here is the point the user means to add: the site box starts with it.
    if (const CControlItem* combo = FindItem(kCombo)) {
        CString typed = combo->GetText();
        typed.Trim();
        if (!typed.IsEmpty())
            args.SetField("name", typed);
    }
    const CSize size = FitSizeToScreen(400, 320);
    args.width = size.cx;
    args.height = size.cy;
    if (OpenDialogModal("CAddSiteDlg", args) == IDOK)
        LoadStations();
    return 1;
}

void CSelectDestStationDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && (item->fmt & kFmtReadOnly) == 0)
        CRZBaseDlg::OnItemModified(code, id);
}

BOOL CSelectDestStationDlg::ValidateForm()
{
    const CControlItem* combo = FindItem(kCombo);
    station_name = combo != nullptr ? combo->GetValue() : CString();
    return TRUE;
}
