#include "Tavo/print/SetTableFormatDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

namespace
{

struct BorderSwitch {
    const char* name;
    const char* caption;
    UINT bit;
};

// In rows of two: horizontal and vertical rules, top and bottom, left and right.
constexpr BorderSwitch kSwitches[] = {
    {"hide_h_line", "隐藏横线", 0x2},       {"hide_v_line", "隐藏竖线", 0x4},
    {"hide_top_line", "隐藏上边线", 0x800}, {"hide_bottom_line", "隐藏下边线", 0x40},
    {"hide_left_line", "隐藏左边线", 0x8},  {"hide_right_line", "隐藏右边线", 0x10000}};

constexpr int kSwitchRowHeight = 32;
constexpr int kFirstRowTop = 20;

} // namespace

CSetTableFormatDlg::CSetTableFormatDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "表格边线设置";
    m_buttonMargin[3] = 50;
}

BOOL CSetTableFormatDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int column = (m_requestedWidth - 2 * margin) / 2;
    int index = 0;
    for (const BorderSwitch& entry : kSwitches) {
        const int x = margin + (index % 2) * column;
        const int y = kFirstRowTop + (index / 2) * kSwitchRowHeight;
        CControlItem* box = AddCheckBox(entry.name, entry.caption, x, y, column, kSwitchRowHeight);
        if (box != nullptr) {
            box->db_type = "bool";
            box->value = m_element != nullptr && (m_element->fmt & entry.bit) != 0 ? "1" : "0";
        }
        ++index;
    }
    AddOkCancelButtons(false);
    return CRZBaseDlg::OnInitDialog();
}

BOOL CSetTableFormatDlg::ValidateForm()
{
    if (m_element == nullptr)
        return TRUE;
    for (const BorderSwitch& entry : kSwitches) {
        const CControlItem* box = FindItem(entry.name);
        if (box != nullptr && box->GetValue() == "1")
            m_element->fmt |= entry.bit;
        else
            m_element->fmt &= ~entry.bit;
    }
    return TRUE;
}
