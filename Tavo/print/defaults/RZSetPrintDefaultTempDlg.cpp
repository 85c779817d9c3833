/*
 * Builds one combo per entry of kDefaultTempRows and keeps the picked template ids in local
 * settings. The same table drives three passes: BuildForm creates the combos, OnInitDialog fills
 * each from a query by print type, and ValidateForm writes the picks back. The print type doubles
 * as the item's name, so FindItem ties the passes together, and DefaultSettingName yields the same
 * setting for reading and writing.
 */
#include "Tavo/print/defaults/RZSetPrintDefaultTempDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// Changing a printType also changes the setting's name, so a default stored under the old one is
// no longer found.
struct DefaultTempRow {
    const char* printType;
    const char* caption;
};

// Top to bottom, 32 px a row from y 40.
constexpr DefaultTempRow kDefaultTempRows[] = {
    {"s_order_temp", "运单模板:"},
    {"s_order_envelope", "信封模板:"},
    {"s_order_label", "标签模板:"},
};

constexpr int kDefaultTempMargin = 10;

} // namespace

CRZSetPrintDefaultTempDlg::CRZSetPrintDefaultTempDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "设置缺省打印模板";
    m_buttonMargin[3] = 50;
}

CString CRZSetPrintDefaultTempDlg::DefaultSettingName(const char* printType)
{
    return CString((std::string(printType) + "_default").c_str());
}

void CRZSetPrintDefaultTempDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = kDefaultTempMargin;
    // At a width of 400 w is 280: captions run from x 10 to 90, values from 90 to 370.
    const int w = width - 2 * margin - 100;
    int top = 40;
    for (const DefaultTempRow& row : kDefaultTempRows) {
        auto* combo = new CControlItem;
        combo->name = row.printType;
        combo->displayname = row.caption;
        combo->type = "combo";
        combo->db_type = "string";
        combo->table_name = "RZ_PRINT_TEMP";
        combo->table_code_item_name = "id";
        combo->table_descr_item_name = "name";
        combo->fmt |= kFmtFramed | kFmtReadOnly | kFmtCoded;
        combo->namealign = kAlignRight;
        // The stored id is set while the combo still has no entries; they come in OnInitDialog,
        // after the base initialisation.
        combo->default_value = GetConfigValue(DefaultSettingName(row.printType));
        combo->value = combo->default_value;
        combo->name_rc.SetRect(margin, top, margin + 80, top + 32);
        combo->value_rc.SetRect(margin + 80, top, margin + 80 + w, top + 32);
        AddItem(combo);
        // Every entry carries the template row it shows.
        (void)GetOrAddTableContainer(*combo);
        top += 32;
    }
    AddOkCancelButtons(true);
}

BOOL CRZSetPrintDefaultTempDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    const CDialogEnvironment& session = DialogEnvironment();
    for (const DefaultTempRow& row : kDefaultTempRows) {
        // This container lives for one pass of the loop, while ValidateForm reads the entries' row
        // pointers much later, so the item data has to point at rows that outlast it.
        CAPPParamItem templates;
        (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), session.GetCurrentDepartmentId(),
                                                 row.printType, CString(), &templates, FALSE, TRUE);
        if (CControlItem* combo = FindItem(row.printType))
            FillComboFromRows(combo, &templates, 0);
    }
    return TRUE;
}

BOOL CRZSetPrintDefaultTempDlg::ValidateForm()
{
    for (const DefaultTempRow& row : kDefaultTempRows) {
        const CControlItem* combo = FindItem(row.printType);
        auto* box = combo != nullptr ? dynamic_cast<CMyComboBox*>(combo->window) : nullptr;
        if (box == nullptr || box->GetSafeHwnd() == nullptr)
            continue;
        // The index is negative when nothing is picked, and then there is no item data to ask for.
        const int selected = box->GetCurSel();
        const auto* record =
            selected >= 0 ? static_cast<const CRZTable*>(box->GetItemData(selected)) : nullptr;
        if (record == nullptr)
            continue;
        const CString id = record->GetValue("id");
        if (!id.IsEmpty())
            (void)SetConfigValue(DefaultSettingName(row.printType), id);
    }
    // TRUE in every case: neither a skipped combo nor the result of a write refuses the form.
    return TRUE;
}
