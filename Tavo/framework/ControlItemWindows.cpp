// The window half of the control items: making the windows of an item tree, their fonts, and
// the operations on the made windows as a whole.
#include "Tavo/framework/ControlItemWindows.h"

#include "Tavo/framework/MyCheckBox.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/framework/WindowText.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/ControlItemServices.h"

#include "platform/Button.h"
#include "platform/CodePage.h"
#include "platform/GdiDC.h"
#include "platform/GdiFont.h"
#include "platform/GdiObject.h"
#include "platform/PaintDC.h"
#include "platform/Wnd.h"
#include "src/StrUtil.h"

#include <string_view>

namespace
{

// Kinds whose windows are the program's owner-drawn controls (edits, combos, dates, grids,
// check boxes, buttons, labels, region and picture windows). Those controls are not part of
// the program yet, so such items stay without a window, as after a failed creation.
bool IsOwnerDrawnControlKind(const CString& kind)
{
    static constexpr std::string_view kKinds[] = {
        "edit",    "edit_r",   "edit_button", "static", "combo",    "unit",   "operator",    "region", "date",
        "datemin", "datetime", "time",        "list",   "checkbox", "button", "push_button", "pic_url"};
    for (std::string_view candidate : kKinds) {
        if (kind.str() == candidate)
            return true;
    }
    return false;
}

CWnd* OwnerWindow(const CControlItem& item)
{
    if (item.owner == nullptr || CControlItem::s_pServices == nullptr)
        return nullptr;
    return CControlItem::s_pServices->GetOwnerWindow(*item.owner);
}

HFONT DialogFont(const CControlItem& item, BOOL label)
{
    if (item.owner == nullptr || CControlItem::s_pServices == nullptr)
        return nullptr;
    return CControlItem::s_pServices->GetDialogFont(*item.owner, label);
}

bool HasLiveWindow(const CControlItem& item)
{
    return item.window != nullptr && ::IsWindow(item.window->GetSafeHwnd());
}

// Repaints the item's window, through its parent when the item is transparent.
void Repaint(const CControlItem& item)
{
    if ((item.fmt & 0x80) != 0) {
        if (CWnd* parent = item.window->GetParent()) {
            CRect rect;
            item.window->GetWindowRect(&rect);
            parent->ScreenToClient(&rect);
            parent->InvalidateRect(&rect);
            return;
        }
    }
    item.window->Invalidate();
}

void DeleteFontHandle(HFONT& font)
{
    if (font != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    font = nullptr;
}

// What one item made for itself: its window, fonts and picture (not its children's).
void ReleaseOwnControls(CControlItem& item)
{
    if (item.picture != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(item.picture));
    item.picture = nullptr;
    DeleteFontHandle(item.value_font);
    DeleteFontHandle(item.name_font);
    if (item.window != nullptr) {
        if (::IsWindow(item.window->GetSafeHwnd()))
            item.window->DestroyWindow();
        delete item.window;
        item.window = nullptr;
    }
    delete[] item.picture_data;
    item.picture_data = nullptr;
    item.picture_length = 0;
}

// Radio groups show and give their value through the buttons of their choices.
class CItemWindowOps final : public CControlItem::CWindowOps
{
  public:
    void ShowInWindow(CControlItem& item, const CString& text) override
    {
        if (item.type == "edit") {
            if (!HasLiveWindow(item))
                return;
            // Writing only a changed text keeps the box's own change reports from looping.
            const CString shown = item.FormatEditText(text);
            CString current;
            item.window->GetWindowText(current);
            if (current != shown) {
                item.window->SetWindowText(shown);
                Repaint(item);
            }
            return;
        }
        if (item.type == "checkbox") {
            // The box tells the dialog when the shown value changes its state.
            if (HasLiveWindow(item))
                static_cast<CMyCheckBox*>(item.window)->SetCheck(AtoiClamp(text) != 0, TRUE);
            return;
        }
        if (item.type != "radio")
            return;
        // The chosen button is checked before the others are cleared, so a button that keeps
        // its group exclusive never refuses to let go of the old choice.
        for (const bool chosen : {true, false}) {
            for (CControlItem* choice : item.GetChildren()) {
                if (!HasLiveWindow(*choice) || (choice->name == text) != chosen)
                    continue;
                choice->window->SendMessage(BM_SETCHECK, chosen ? BST_CHECKED : 0);
                choice->window->Invalidate();
            }
        }
    }
    BOOL HasWindowHandle(const CControlItem& item) override { return HasLiveWindow(item) ? TRUE : FALSE; }
    CString ReadValue(const CControlItem& item) override;
    CString ReadShownText(const CControlItem& item) override;
    CString ReadWindowTextUtf8(const CControlItem& item) override
    {
        CString text;
        if (HasLiveWindow(item))
            ReadWindowText(item.window->GetSafeHwnd(), text);
        return CString(platform::GbkToUtf8String(text.str()));
    }
    const CControlItem* FindCheckedChoice(const CControlItem& radio) override
    {
        for (const CControlItem* choice : radio.GetChildren()) {
            if (HasLiveWindow(*choice) && choice->window->SendMessage(BM_GETCHECK) == BST_CHECKED)
                return choice;
        }
        return nullptr;
    }
};

CString CItemWindowOps::ReadValue(const CControlItem& item)
{
    if (!HasLiveWindow(item) || item.type.IsEmpty())
        return CString();
    if (item.type == "edit") {
        if ((item.fmt & 0x2) != 0)
            return item.value;
        CString text;
        ReadWindowText(item.window->GetSafeHwnd(), text);
        if ((item.fmt & 0x1000000) != 0)
            text.MakeUpper();
        if (item.db_type == "money" && item.owner != nullptr && CControlItem::s_pServices != nullptr)
            text = CControlItem::s_pServices->PadFeeDecimals(*item.owner, text);
        return CString(platform::GbkToUtf8String(text.str()));
    }
    if (item.type == "checkbox")
        return static_cast<const CMyCheckBox*>(item.window)->GetCheck() ? "1" : "0";
    // The other kinds are read through their own controls, which make their windows.
    return CString();
}

CString CItemWindowOps::ReadShownText(const CControlItem& item)
{
    CString text;
    if (!HasLiveWindow(item))
        return text;
    if (item.type == "edit" || item.type == "edit_button")
        ReadWindowText(item.window->GetSafeHwnd(), text);
    else if (item.type == "checkbox")
        text = static_cast<const CMyCheckBox*>(item.window)->GetCheck() ? "是" : "否";
    return text;
}

CItemWindowOps g_windowOps;

void CreateDialogItemControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    item.CreateControls(&dialog, mode);
}

} // namespace

void InstallItemWindows()
{
    CControlItem::s_pfnReleaseControls = &ReleaseOwnControls;
    CControlItem::s_pWindowOps = &g_windowOps;
    CMyDialog::s_pfnCreateControls = &CreateDialogItemControls;
}

int CControlItem::CreateControls(CWnd* parentWnd, int mode)
{
    const bool make = mode == 0 || (mode == 1 && tab_order != -1) || (mode == 2 && tab_order == -1);
    if (!make) {
        for (CControlItem* child : m_children)
            child->CreateControls(parentWnd, mode);
        return id;
    }
    if (window != nullptr)
        return id;
    if (type == "radio") {
        CreateRadioButtons(parentWnd);
        ShowValue(CString(value));
    } else if (type == "title_bar") {
        CreateItemFont(OwnerWindow(*this), TRUE);
    } else if (type == "text") {
        CreateItemFont(parentWnd, TRUE);
        if (!value.IsEmpty())
            ShowValue(CString(value));
    } else if (type == "info_bar") {
        CreateItemFont(parentWnd, TRUE);
        CreateItemFont(parentWnd, FALSE);
    } else if (type == "pic") {
        ShowValue(CString(value));
    } else if (type == "checkbox") {
        CreateCheckBox(parentWnd);
    } else if (!IsOwnerDrawnControlKind(type)) {
        CreateItemFont(parentWnd, TRUE);
        for (CControlItem* child : m_children)
            child->CreateControls(parentWnd, mode);
    }
    return id;
}

void CControlItem::CreateItemFont(CWnd* wnd, BOOL caption)
{
    const int points = caption ? name_font_size : value_font_size;
    if (points < 1)
        return;
    HFONT& font = caption ? name_font : value_font;
    DeleteFontHandle(font);
    CWnd* dcWindow = wnd != nullptr ? wnd : OwnerWindow(*this);
    if (dcWindow == nullptr || !::IsWindow(dcWindow->GetSafeHwnd()))
        return;
    HDC dc = ::GetDC(dcWindow->GetSafeHwnd());
    if (dc == nullptr)
        return;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(dcWindow->GetSafeHwnd(), dc);
    const CString& face = caption ? name_font_name : value_font_name;
    const UINT align = caption ? namealign : valuealign;
    font = ::CreateFont(-MulDiv(points, dpi, 72), 0, 0, 0, caption ? name_font_weight : value_font_weight,
                        (align & 0x200000) != 0 ? TRUE : FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH,
                        face.IsEmpty() ? "微软雅黑" : face.GetString());
}

void CControlItem::CreateRadioButtons(CWnd* parentWnd)
{
    for (CControlItem* choice : m_children) {
        if (choice->window != nullptr)
            continue;
        auto* button = new CButton;
        if (!button->Create(choice->displayname, 0x50010004, CRect(0, 0, 0, 0), parentWnd,
                            static_cast<UINT>(choice->id))) {
            delete button;
            continue;
        }
        choice->window = button;
        choice->CreateItemFont(parentWnd, TRUE);
        HFONT font = choice->name_font != nullptr ? choice->name_font : DialogFont(*choice, TRUE);
        if (font != nullptr)
            button->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

void CControlItem::CreateCheckBox(CWnd* parentWnd)
{
    if (!default_value.IsEmpty())
        value = default_value;
    auto* box = new CMyCheckBox;
    if (!box->Create(displayname, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete box;
        return;
    }
    window = box;
    box->AddImages(148);
    box->SetTransparent((fmt & 0x80) != 0 ? TRUE : FALSE);
    box->SetTextColor(value_color);
    CreateItemFont(parentWnd, TRUE);
    HFONT font = name_font != nullptr ? name_font : DialogFont(*this, TRUE);
    if (font != nullptr) {
        box->m_font = font;
        box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // A checked box tells the dialog at once, as a click would.
    box->SetCheck(value == "1", TRUE);
}

void CControlItem::ClearAll()
{
    if (name == "title" || type == "text" || type == "static")
        return;
    value.Empty();
    attributes.clear();
    if (HasLiveWindow(*this)) {
        if (type == "edit")
            window->SetWindowText("");
        else if (type == "checkbox")
            static_cast<CMyCheckBox*>(window)->SetCheck(FALSE, TRUE);
        Repaint(*this);
    }
    for (CControlItem* child : m_children)
        child->ClearAll();
}

void CControlItem::Enable(BOOL enable)
{
    if (enable)
        state |= 0x4;
    else
        state &= ~0x4u;
    if (HasLiveWindow(*this)) {
        static constexpr std::string_view kEnabledByWindow[] = {"list",        "date",        "datemin",
                                                                "datetime",    "time",        "button",
                                                                "push_button", "edit_button", "checkbox"};
        if (type == "edit") {
            // A read-only edit stays read-only.
            if ((fmt & 0x200) == 0)
                window->SendMessage(EM_SETREADONLY, enable ? FALSE : TRUE);
        } else {
            for (std::string_view kind : kEnabledByWindow) {
                if (type.str() == kind)
                    window->EnableWindow(enable);
            }
        }
        Repaint(*this);
    }
    for (CControlItem* child : m_children)
        child->Enable(enable);
}

void CControlItem::EnableItem(const CString& itemName, BOOL enable)
{
    if (CControlItem* item = FindItem(itemName))
        item->Enable(enable);
}

void CControlItem::DestroyControls()
{
    ReleaseOwnControls(*this);
    for (CControlItem* child : m_children)
        child->DestroyControls();
}
