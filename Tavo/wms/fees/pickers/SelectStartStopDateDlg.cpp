// The period picker: two date fields of this year and the check that both are dates in order.

#include "Tavo/wms/fees/pickers/SelectStartStopDateDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"

CSelectStartStopDateDlg::CSelectStartStopDateDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择起始终止日期";
    m_buttonMargin[3] = 50;
}

BOOL CSelectStartStopDateDlg::OnInitDialog()
{
    BuildUI();
    return CRZBaseDlg::OnInitDialog();
}

void CSelectStartStopDateDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int m = m_buttonMargin[0];
    const int width = RequestedWidthOr(*this, 400);
    const int fieldWidth = width - 2 * m - 100;
    const struct {
        const char* name;
        const char* caption;
        int top;
        std::string value;
    } fields[] = {{"begin_date", "起始日期:", 40, FirstDayOfYear()},
                  {"end_date", "终止日期:", 90, LastDayOfYear()}};
    for (const auto& field : fields) {
        if (FindItem(field.name))
            continue;
        auto* item = new CControlItem;
        item->name = field.name;
        item->displayname = field.caption;
        item->type = withTime ? "datetime" : "date";
        item->db_type = item->type;
        item->name_rc.SetRect(m, field.top, m + 80, field.top + 50);
        item->value_rc.SetRect(m + 80, field.top, m + 80 + fieldWidth, field.top + 50);
        item->value = field.value.c_str();
        AddItem(item);
    }
    AddOkCancelButtons(false);
}

BOOL CSelectStartStopDateDlg::ValidateForm()
{
    const CControlItem* begin = FindItem("begin_date");
    const CControlItem* end = FindItem("end_date");
    const CString from = begin ? begin->GetValue() : CString();
    const CString to = end ? end->GetValue() : CString();
    // Both must be dates, the first not after the second.
    if (ParseDateText(from) == 0 || ParseDateText(to) == 0 || CompareDateTexts(from.str(), to.str()) > 0) {
        (void)ShowWarning("输入日期有误，请重新输入！");
        return FALSE;
    }
    m_record.SetValue("begin_date", from);
    m_record.SetValue("end_date", to);
    return TRUE;
}
