#include "Tavo/print/SetFontDlg.h"

#include "Tavo/print/DesignerLists.h"
#include "Tavo/print/ScreenFonts.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr int kFontRowHeight = 32;
constexpr int kFontCaptionWidth = 70;

CControlItem* AddFontCombo(CMyDialog& dlg, const char* name, const char* caption, const char* dbType,
                           UINT flags, int x, int y, int valueWidth)
{
    auto* combo = new CControlItem;
    combo->name = name;
    combo->displayname = caption;
    combo->type = "combo";
    combo->db_type = dbType;
    combo->fmt |= flags;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(x, y, x + kFontCaptionWidth, y + kFontRowHeight);
    combo->value_rc.SetRect(x + kFontCaptionWidth, y, x + kFontCaptionWidth + valueWidth, y + kFontRowHeight);
    dlg.AddItem(combo);
    return combo;
}

void AddEntry(CControlItem* combo, const CString& text)
{
    auto* entry = new CControlItem;
    entry->name = text;
    entry->displayname = text;
    combo->AddChild(entry);
}

} // namespace

CSetFontDlg::CSetFontDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "字体参数设置";
    m_buttonMargin[3] = 50;
}

BOOL CSetFontDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int t = m_buttonMargin[1];
    const int valueWidth = m_requestedWidth - 2 * margin - 90;
    CControlItem* face =
        AddFontCombo(*this, "font_name", "字体类型:", "string", 0x1000, margin, t, valueWidth);
    CControlItem* size =
        AddFontCombo(*this, "font_size", "字体大小:", "int", 0x1200, margin, t + kFontRowHeight, valueWidth);
    CControlItem* weight = AddFontCombo(*this, "font_weight", "字体黑度:", "string", 0x1200, margin,
                                        t + 2 * kFontRowHeight, valueWidth);
    for (const CString& family : ScreenFontFamilies())
        AddEntry(face, family);
    for (const char* text : kDesignerFontSizes)
        AddEntry(size, text);
    for (const char* text : kDesignerFontWeights)
        AddEntry(weight, text);
    AddOkCancelButtons(false);
    return CRZBaseDlg::OnInitDialog();
}

BOOL CSetFontDlg::ValidateForm()
{
    for (const char* name : {"font_name", "font_size", "font_weight"})
        m_record.SetValue(name, GetItemText(name));
    return TRUE;
}
