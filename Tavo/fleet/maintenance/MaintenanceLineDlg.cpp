/*
 * Builds and runs the shared editor for one line of a maintenance order, with field names and
 * captions taken from a MaintenanceLineKind. OnInitDialog has the subclass lay out its form and
 * later ask for its choices. While the user types, OnItemModified multiplies the two factor fields
 * into the fee. ValidateForm then copies the kept fields into m_record, the only thing the order
 * editor takes from the dialog.
 */
#include "Tavo/fleet/maintenance/MaintenanceLineDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string_view>

namespace
{

constexpr int kLineRowHeight = 40;
constexpr int kLineMargin = 10;
constexpr int kLineCaption = 80;

} // namespace

// Keeps a reference to kind, not a copy, so the object passed in has to outlive the dialog.
CMaintenanceLineDlg::CMaintenanceLineDlg(CWnd* pParentWnd, const MaintenanceLineKind& kind)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_kind(kind)
{
    m_captionText = kind.caption;
    m_tableName = kind.table;
    m_buttonMargin[3] = 50;
}

BOOL CMaintenanceLineDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editable)
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, TRUE);
    QueryChoices();
    return TRUE;
}

CControlItem* CMaintenanceLineDlg::AddLineForm()
{
    UseRequestedSizeForLayout();
    return AddMaintenanceForm(*this, m_kind.table);
}

CControlItem* CMaintenanceLineDlg::AddLineField(CControlItem& form, const char* name, const char* controlKind,
                                                int row, bool right)
{
    // At width 500 each value is (500 - 20 - 20) / 2 - 80 = 150 wide; the right field starts at
    // 260 and ends at 490, one margin short of the edge.
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 500;
    const int valueWidth = (width - 2 * kLineMargin - 20) / 2 - kLineCaption;
    const int x = right ? kLineMargin + kLineCaption + valueWidth + 20 : kLineMargin;
    const UITableDef* table = theTableContainer.FindUITable(m_kind.uiTable);
    CControlItem* field =
        AddMaintenanceField(*this, form, table, name, controlKind, x, kLineMargin + row * kLineRowHeight,
                            valueWidth, kLineRowHeight - 8);
    if (field != nullptr && std::string_view(name) == m_kind.fee)
        field->fmt |= kFmtReadOnly;
    return field;
}

void CMaintenanceLineDlg::FinishLineForm(CControlItem& form)
{
    StyleFormItems(&form);
    AddOkCancelButtons(true);
}

BOOL CMaintenanceLineDlg::ValidateForm()
{
    for (const char* name : m_kind.kept)
        m_record.SetValue(name, GetItemValue(m_tableName, name));
    return TRUE;
}

void CMaintenanceLineDlg::OnItemModified(int /*code*/, int id)
{
    // Changes that arrive while the dialog is not open for input must not recompute the fee.
    if (!m_editable && !m_editNew && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || (item->name != m_kind.factor && item->name != m_kind.otherFactor))
        return;
    INT64 fee = 0;
    // With 2 fee decimals, "1.50" times "80.25" is 120.375 and gives the integer 12038, that is
    // 120.38.
    if (!MaintenanceFeeProduct(GetItemValue(m_tableName, m_kind.factor).str(),
                               GetItemValue(m_tableName, m_kind.otherFactor).str(), GetFeeDecimals(), fee)) {
        // The fee keeps its last value rather than a cut one.
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    // If this write raises another change, the fee is neither factor and the handler returns
    // early.
    SetItemValue(m_tableName, m_kind.fee, FormatFixed(fee));
}
