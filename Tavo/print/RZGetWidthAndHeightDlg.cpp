#include "Tavo/print/RZGetWidthAndHeightDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr int kFormWidth = 210;
constexpr int kSizeCaptionWidth = 50;

void AddSizeEdit(CMyDialog& dlg, const char* name, const char* caption, int x0, int top)
{
    auto* edit = new CControlItem;
    edit->name = name;
    edit->displayname = caption;
    edit->type = "edit";
    edit->db_type = "float";
    edit->fmt |= kFmtFramed;
    edit->namealign = kAlignRight;
    edit->name_rc.SetRect(x0, top, x0 + kSizeCaptionWidth, top + 40);
    edit->value_rc.SetRect(x0 + kSizeCaptionWidth, top, x0 + kFormWidth, top + 40);
    dlg.AddItem(edit);
}

} // namespace

CRZGetWidthAndHeightDlg::CRZGetWidthAndHeightDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "输入宽度和高度";
}

BOOL CRZGetWidthAndHeightDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_designRect = CRect(0, 0, m_requestedWidth, m_requestedHeight);
    const int x0 = (m_requestedWidth - kFormWidth) / 2;
    m_buttonMargin[0] = x0;
    const int t = m_buttonMargin[1];
    AddSizeEdit(*this, "width", "宽度:", x0, t + 20);
    AddSizeEdit(*this, "height", "高度:", x0, t + 60);
    AddOkExitButtons(true);
    return CRZBaseDlg::OnInitDialog();
}

BOOL CRZGetWidthAndHeightDlg::ValidateForm()
{
    m_width = GetItemText("width");
    m_height = GetItemText("height");
    return TRUE;
}
