#include "Tavo/framework/pickers/SelectMonthDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"

#include <string>

namespace
{

constexpr UINT kDropListFlags = kFmtReadOnly | kFmtFramed;

CControlItem* AddMonthCombo(CMyDialog& dlg, const char* name, const char* caption, int x, int halfWidth)
{
    auto* combo = new CControlItem;
    combo->name = name;
    combo->displayname = caption;
    combo->type = "combo";
    combo->db_type = "string";
    combo->fmt |= kDropListFlags;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(x, 40, x + 80, 72);
    combo->value_rc.SetRect(x + 80, 40, x + 80 + halfWidth, 72);
    dlg.AddItem(combo);
    return combo;
}

void AddEntry(CControlItem* combo, const std::string& text)
{
    auto* entry = new CControlItem;
    entry->name = text.c_str();
    entry->displayname = text.c_str();
    combo->AddChild(entry);
}

} // namespace

CSelectMonthDlg::CSelectMonthDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择月份";
    m_buttonMargin[3] = 50;
}

BOOL CSelectMonthDlg::OnInitDialog()
{
    BuildForm();
    return CRZBaseDlg::OnInitDialog();
}

void CSelectMonthDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int halfWidth = (m_requestedWidth - 2 * left) / 2 - 100;
    CControlItem* year = AddMonthCombo(*this, "year", "年:", left, halfWidth);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const int thisYear = now.wYear;
    for (int y = thisYear; y > thisYear - 10; --y)
        AddEntry(year, std::to_string(y));
    year->value = std::to_string(thisYear).c_str();
    CControlItem* month = AddMonthCombo(*this, "month", "月:", left + 80 + halfWidth, halfWidth);
    for (int m = 1; m <= 12; ++m)
        AddEntry(month, std::to_string(m));
    month->value = "1";
    AddOkCancelButtons(false);
}

BOOL CSelectMonthDlg::ValidateForm()
{
    for (const char* name : {"year", "month"}) {
        if (const CControlItem* combo = FindItem(name))
            m_record.SetValue(name, combo->GetValue());
    }
    return TRUE;
}
