#include "Tavo/framework/forms/InputNameDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "platform/base/CodePage.h"
#include "platform/controls/Edit.h"

namespace
{

constexpr const char* kDamageKinds[] = {"破包", "严重破损", "污染", "部分破损"};
constexpr int kRowHeight = 28;
constexpr int kNoticeHeight = 56;

} // namespace

CInputNameDlg::CInputNameDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 20;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

BOOL CInputNameDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    CControlItem* item = FindItem("input_value");
    if (m_comboMode != 0 && item != nullptr && item->window != nullptr) {
        auto* combo = static_cast<CMyComboBox*>(item->window);
        for (const char* kind : kDamageKinds)
            combo->AddItem(kind, nullptr, nullptr, FALSE);
    }
    RecalcLayout();
    return TRUE;
}

void CInputNameDlg::OnLayout()
{
    // A prompt opened at its default size lays out in the template's size, so its buttons show.
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int left = m_buttonMargin[0];
    const int valueWidth = width - 2 * left - 100;
    const int x = left;
    int y = m_buttonMargin[1];
    if (!m_notice.IsEmpty()) {
        if (FindItem("notice_msg") == nullptr) {
            auto* notice = new CControlItem;
            notice->name = "notice_msg";
            notice->db_type = "string";
            notice->type = "text";
            notice->displayname = m_notice;
            notice->namealign = kAlignTop | kAlignMultiLine | kAlignLeft;
            notice->name_rc = CRect(x, y, width, y + kNoticeHeight);
            AddItem(notice, 0);
        }
        y += kNoticeHeight;
    }
    CControlItem* input = FindItem("input_value");
    if (input == nullptr) {
        input = new CControlItem;
        input->name = "input_value";
        input->db_type = "string";
        input->type = m_comboMode != 0 ? "combo" : "edit";
        input->displayname = CString(m_label.c_str()) + ":";
        // The item holds values as UTF-8; this prompt gives and takes the program's own text.
        input->default_value = CString(platform::GbkToUtf8String(m_value));
        input->value = input->default_value;
        input->fmt |= kFmtFramed;
        input->length = m_lengthLimit;
        input->namealign = kAlignRight;
        input->bk_color = kPaletteWhiteBack;
        input->value_color = m_faceColor;
        AddItem(input, 0);
    }
    input->name_rc = CRect(x, y, x + 80, y + kRowHeight);
    input->value_rc = CRect(x + 80, y, x + 80 + valueWidth, y + kRowHeight);
    AddOkCancelButtons(m_bigButtons != 0);
}

BOOL CInputNameDlg::ValidateForm()
{
    if (CControlItem* item = FindItem("input_value"))
        m_value = FitToByteLimit(ItemTextToGbk(item->GetValue().str()).GetString(), m_lengthLimit);
    return TRUE;
}

void CInputNameDlg::HandleItemChange(CControlItem* item)
{
    // The limit counts bytes of the program's text, as the server's fields do; the edit itself
    // counts characters, so a longer Chinese text is cut back here.
    if (item && item->name == "input_value" && m_comboMode == 0 && item->window &&
        item->window->GetSafeHwnd()) {
        CString typed;
        item->window->GetWindowText(typed);
        const std::string fitted = FitToByteLimit(typed.str(), m_lengthLimit);
        if (fitted.size() < typed.str().size()) {
            item->window->SetWindowText(fitted.c_str());
            if (auto* edit = dynamic_cast<CEdit*>(item->window))
                edit->SetSel(static_cast<int>(fitted.size()), static_cast<int>(fitted.size()));
            return;
        }
    }
    CRZBaseDlg::HandleItemChange(item);
}

std::string CInputNameDlg::FitToByteLimit(const std::string& text, int limit)
{
    if (limit <= 0 || text.size() <= static_cast<size_t>(limit))
        return text;
    size_t end = 0;
    while (end < text.size()) {
        const size_t width =
            IsGbkLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + width > static_cast<size_t>(limit))
            break;
        end += width;
    }
    return text.substr(0, end);
}
