// The window half of the control items: making the windows of an item tree, their fonts, and
// the operations on the made windows as a whole.
#include "Tavo/framework/ControlItemWindows.h"
#include "Tavo/framework/ControlItemWindowParts.h"

#include "Tavo/controls/MyComboBox.h"
#include "Tavo/controls/MyDateTimeCtrl.h"
#include "Tavo/controls/MyEdit.h"
#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/controls/MyPushButton.h"
#include "Tavo/framework/MyRegionCtrl.h"
#include "Tavo/controls/MyStatic.h"
#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/framework/MyDialogShared.h"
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

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace item_windows
{

// Null when the item has no owner or the services are not set, so callers need a fallback or must
// give up, as LoadPictureFile does.
CWnd* OwnerWindow(const CControlItem& item)
{
    if (item.owner == nullptr || CControlItem::s_pServices == nullptr)
        return nullptr;
    return CControlItem::s_pServices->GetOwnerWindow(*item.owner);
}

// The handle is borrowed from the dialog. It must not be stored in name_font or value_font, which
// DeleteFontHandle destroys. Null without an owner or services.
HFONT DialogFont(const CControlItem& item, BOOL label)
{
    if (item.owner == nullptr || CControlItem::s_pServices == nullptr)
        return nullptr;
    return CControlItem::s_pServices->GetDialogFont(*item.owner, label);
}

} // namespace item_windows

using namespace item_windows;

namespace
{

// ComboOf casts the window to CMyComboBox on the strength of this list, and CreateControls sends
// the same kinds to CreateCombo. A kind may be added only if its window really is such a box.
bool IsComboKind(const CString& kind)
{
    return IsOneOf(kind, {"combo", "unit", "operator"});
}

// The same bond as for combos: DateOf casts by this list. A kind added here also needs a row in
// the table of CreateDateTime, or its field is created without SetKind.
bool IsDateKind(const CString& kind)
{
    return IsOneOf(kind, {"date", "datemin", "datetime", "time"});
}

// The live combo or date field of an item, or null.
CMyComboBox* ComboOf(const CControlItem& item)
{
    return IsComboKind(item.type) && HasLiveWindow(item) ? static_cast<CMyComboBox*>(item.window) : nullptr;
}

CMyDateTimeCtrl* DateOf(const CControlItem& item)
{
    return IsDateKind(item.type) && HasLiveWindow(item) ? static_cast<CMyDateTimeCtrl*>(item.window)
                                                        : nullptr;
}

// Owner-drawn controls keep a font object, not a handle. The item's own fonts get a wrapper
// that lives exactly as long as the handle; the dialog's fonts are its own objects.
std::map<HFONT, std::unique_ptr<CFont>>& ItemFontObjects()
{
    static std::map<HFONT, std::unique_ptr<CFont>> objects;
    return objects;
}

// Drops the wrapper together with the handle. If the map kept the entry, Windows could give the
// same handle value to a new font and ItemFontObject would return the stale wrapper. The field is
// set to null, so a second call does nothing.
void DeleteFontHandle(HFONT& font)
{
    if (font == nullptr)
        return;
    auto& objects = ItemFontObjects();
    if (auto found = objects.find(font); found != objects.end()) {
        // Detached first, because the wrapper's destructor would otherwise delete the handle that
        // is deleted again below.
        found->second->Detach();
        objects.erase(found);
    }
    ::DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    font = nullptr;
}

// What one item made for itself: its window, fonts and picture (not its children's).
void ReleaseOwnControls(CControlItem& item)
{
    if (item.picture != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(item.picture));
    item.picture = nullptr;
    // The order matters: combo and list are emptied while their windows still live, then the
    // window is destroyed, then its object deleted. The IsWindow test covers a window that already
    // went down with its parent, where only the object is left to delete.
    if (item.window != nullptr) {
        if (CMyComboBox* box = ComboOf(item))
            box->ResetContent();
        if (item.type == "list" && HasLiveWindow(item))
            static_cast<CMyListCtrl*>(item.window)->DeleteAllItems();
        if (::IsWindow(item.window->GetSafeHwnd()))
            item.window->DestroyWindow();
        delete item.window;
        item.window = nullptr;
    }
    // After the window, which may still use its font while it goes.
    DeleteFontHandle(item.value_font);
    DeleteFontHandle(item.name_font);
    // Pointer and length are reset together, so they never disagree and a repeated release finds
    // nothing left to free.
    delete[] item.picture_data;
    item.picture_data = nullptr;
    item.picture_length = 0;
}

// Radio groups show and give their value through the buttons of their choices.
class CItemWindowOps final : public CControlItem::CWindowOps
{
  public:
    // Each type has its own branch, and a type without one shows nothing. The text comes in as
    // UTF-8, while combo and date controls take GBK, hence the conversions on the way. An item
    // without a live window is passed over silently.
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
                RepaintItemWindow(item);
            }
            return;
        }
        if (item.type == "edit_button") {
            if (HasLiveWindow(item))
                static_cast<CEditButton*>(item.window)->SetText(item.FormatEditText(text));
            return;
        }
        if (item.type == "pic_url") {
            // An empty text loads nothing, so the box keeps the picture it already shows.
            if (!text.IsEmpty() && HasLiveWindow(item))
                static_cast<CMyPicWnd*>(item.window)->LoadUrl(text.str());
            return;
        }
        if (item.type == "checkbox") {
            // The box tells the dialog when the shown value changes its state.
            if (HasLiveWindow(item))
                static_cast<CMyCheckBox*>(item.window)->SetCheck(AtoiClamp(text) != 0, TRUE);
            return;
        }
        if (CMyComboBox* box = ComboOf(item)) {
            ShowInCombo(item, *box, text);
            return;
        }
        if (CMyDateTimeCtrl* field = DateOf(item)) {
            // A text that is no date leaves the field as it is; "time" shows no value.
            if (item.type != "time")
                (void)field->SetText(platform::Utf8ToGbkString(text.str()));
            return;
        }
        if (item.type != "radio")
            return;
        // The chosen button is checked before the others are cleared, so a button that keeps
        // its group exclusive never refuses to let go of the old choice.
        for (const bool chosen : {true, false}) {
            // With choices "a" and "b" and the text "b", the first pass skips "a" and checks "b",
            // the second skips "b" and clears "a". A text that names no choice checks nothing and
            // clears them all.
            for (CControlItem* choice : item.GetChildren()) {
                if (!HasLiveWindow(*choice) || (choice->name == text) != chosen)
                    continue;
                choice->window->SendMessage(BM_SETCHECK, chosen ? BST_CHECKED : 0);
                choice->window->Invalidate();
            }
        }
    }
    // "unit" and "operator" always select by code, a "combo" does so for a non-empty text with
    // flag 0x2. A strict list (0x200) without codes selects by shown text. An empty text clears
    // the selection when 0x2 or 0x200 is set, since 0x202 tests both. What remains is a free box,
    // which takes the text as typed.
    static void ShowInCombo(const CControlItem& item, CMyComboBox& box, const CString& text)
    {
        const CString shown(platform::Utf8ToGbkString(text.str()));
        // The box keeps its old entry for a code it lacks, which would then be sent as if
        // chosen: such a code leaves no entry selected.
        if (item.type != "combo" || (!text.IsEmpty() && (item.fmt & 0x2) != 0)) {
            if (box.SelectCode(text, FALSE) < 0)
                box.SetCurSel(-1, FALSE);
        } else if (!text.IsEmpty() && (item.fmt & 0x200) != 0)
            box.SelectString(shown, FALSE);
        else if (text.IsEmpty() && (item.fmt & 0x202) != 0)
            box.SetCurSel(-1, FALSE);
        else
            box.SetWindowText(shown);
    }
    BOOL HasWindowHandle(const CControlItem& item) override { return HasLiveWindow(item) ? TRUE : FALSE; }
    CString ReadValue(const CControlItem& item) override;
    CString ReadComboValue(const CControlItem& item);
    CString ReadShownText(const CControlItem& item) override;
    CString ReadWindowTextUtf8(const CControlItem& item) override
    {
        CString text;
        if (const CMyComboBox* box = ComboOf(item))
            text = box->GetText();
        else if (HasLiveWindow(item))
            ReadWindowText(item.window->GetSafeHwnd(), text);
        return CString(platform::GbkToUtf8String(text.str()));
    }
    // Empty when there is no live combo, when no entry is selected, or when the entry has no code;
    // the caller cannot tell these apart.
    CString ReadComboCode(const CControlItem& item) override
    {
        const CMyComboBox* box = ComboOf(item);
        if (box == nullptr || box->GetCurSel() < 0)
            return CString();
        const char* code = box->GetItemCode(box->GetCurSel());
        return CString(code != nullptr ? code : "");
    }
    BOOL CollectListRows(const CControlItem& list, CAPPParamItem* node, BOOL filled) override
    {
        return CollectGridRows(list, node, filled);
    }
    // The order is year, month, day, hour, minute, second. On FALSE the caller's array is left
    // untouched, so it must not be read then.
    BOOL ReadDateFields(const CControlItem& item, int fields[6]) override
    {
        const CMyDateTimeCtrl* field = DateOf(item);
        if (field == nullptr)
            return FALSE;
        const int read[6] = {field->GetYear(), field->GetMonth(),  field->GetDay(),
                             field->GetHour(), field->GetMinute(), field->GetSecond()};
        std::copy(std::begin(read), std::end(read), fields);
        return TRUE;
    }
    // The first checked button in child order. Null means that nothing is chosen or that the
    // buttons have no live windows yet.
    const CControlItem* FindCheckedChoice(const CControlItem& radio) override
    {
        for (const CControlItem* choice : radio.GetChildren()) {
            if (HasLiveWindow(*choice) && choice->window->SendMessage(BM_GETCHECK) == BST_CHECKED)
                return choice;
        }
        return nullptr;
    }
};

// Gives the value in the form that is stored, as UTF-8: a code where the item works with codes,
// otherwise the text. Types without a branch, such as "edit_button" and "operator", and the kind
// "time" give an empty string.
CString CItemWindowOps::ReadValue(const CControlItem& item)
{
    if (!HasLiveWindow(item) || item.type.IsEmpty())
        return CString();
    if (item.type == "edit") {
        // Such an edit can show the lookup text of its code, as CreateEdit sets it up. The code
        // therefore comes from the item and not from the window.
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
    if (item.type == "unit")
        return ReadComboCode(item);
    if (item.type == "combo")
        return ReadComboValue(item);
    if (const CMyDateTimeCtrl* field = DateOf(item); field != nullptr && item.type != "time")
        return CString(platform::GbkToUtf8String(field->GetText().str()));
    return CString();
}

// The box is used without a null check, so this may be called only for a "combo" with a live
// window. ReadValue makes sure of both before it comes here.
CString CItemWindowOps::ReadComboValue(const CControlItem& item)
{
    const CMyComboBox* box = ComboOf(item);
    CString text = box->GetText();
    if ((item.fmt & 0x1000000) != 0)
        text.MakeUpper();
    CString result(platform::GbkToUtf8String(text.str()));
    if ((item.fmt & 0x2) != 0)
        result = ReadComboCode(item);
    // The first entry of a strict list may stand for "no choice", or for all departments.
    if ((item.fmt & 0x9) == 0 || (item.fmt & 0x200) == 0 || box->GetCurSel() != 0)
        return result;
    // Only the first entry of a strict list gets this far. With flags 0x201 it yields an empty
    // string, the "no choice" case. With 0x203 and the name "department_id" both low bits are set,
    // and the codes of all departments are sent instead.
    if (item.name != "department_id" || (item.fmt & 0x3) != 0x3)
        return CString();
    CString all;
    // Starts at 1, because entry 0 stands for the whole list. Entries with the codes 1, 2 and 3
    // after it give "1|2|3". An entry without a code leaves an empty piece between its bars, and a
    // list with only the first entry gives an empty string.
    for (int index = 1; index < box->GetCount(); ++index) {
        if (index > 1)
            all += "|";
        const char* code = box->GetItemCode(index);
        all += code != nullptr ? code : "";
    }
    return all;
}

// The text a user sees, where ReadValue gives what is stored: a "unit" yields the text of its
// entry here and its code there, a checkbox a word instead of "1" or "0". Nothing selected or no
// live window gives an empty text.
CString CItemWindowOps::ReadShownText(const CControlItem& item)
{
    CString text;
    if (!HasLiveWindow(item))
        return text;
    if (item.type == "edit" || item.type == "edit_button")
        ReadWindowText(item.window->GetSafeHwnd(), text);
    else if (item.type == "checkbox")
        text = static_cast<const CMyCheckBox*>(item.window)->GetCheck() ? "是" : "否";
    else if (item.type == "combo")
        text = static_cast<const CMyComboBox*>(item.window)->GetText();
    else if (item.type == "unit") {
        const auto* box = static_cast<const CMyComboBox*>(item.window);
        const char* shown = box->GetCurSel() >= 0 ? box->GetItemText(box->GetCurSel()) : nullptr;
        text = shown != nullptr ? shown : "";
    } else if (item.type == "date" || item.type == "datemin" || item.type == "datetime")
        text = static_cast<const CMyDateTimeCtrl*>(item.window)->GetText();
    return text;
}

// InstallItemWindows hands out the address of this object, so it has to live as long as items are
// used. It adds no state of its own, and all items share it.
CItemWindowOps g_windowOps;

void CreateDialogItemControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    item.CreateControls(&dialog, mode);
}

} // namespace

// The wrapper is made on the first request and the same one is returned afterwards. Pass only
// fonts the item owns: the wrapper leaves the map through DeleteFontHandle, and from then on the
// returned pointer is invalid.
CFont* item_windows::ItemFontObject(HFONT font)
{
    if (font == nullptr)
        return nullptr;
    std::unique_ptr<CFont>& object = ItemFontObjects()[font];
    if (object == nullptr) {
        object = std::make_unique<CFont>();
        object->Attach(reinterpret_cast<HGDIOBJ>(font));
    }
    return object.get();
}

// The item's own font comes with the wrapper kept in the map. The dialog's font is looked up by
// its handle instead, so that no second owner arises for it.
CFont* item_windows::ValueFontObject(const CControlItem& item)
{
    if (item.value_font == nullptr)
        return CFont::FromHandle(DialogFont(item, FALSE));
    return ItemFontObject(item.value_font);
}

// Connects the item tree and the dialogs to this window code. It has to run before the first
// dialog makes its controls. GetComboCode, for one, returns an empty string as long as
// s_pWindowOps is not set.
void InstallItemWindows()
{
    CControlItem::s_pfnReleaseControls = &ReleaseOwnControls;
    CControlItem::s_pWindowOps = &g_windowOps;
    CMyDialog::s_pfnCreateControls = &CreateDialogItemControls;
}

// Mode 0 makes everything, mode 1 only items with a tab order, mode 2 only those whose tab_order
// is -1. An item with tab_order 3 is thus made in modes 0 and 1. An item that is passed over still
// hands the call to its children, since they may fit the mode. The id comes back in every case, so
// it does not tell whether a window was made.
int CControlItem::CreateControls(CWnd* parentWnd, int mode)
{
    const bool make = mode == 0 || (mode == 1 && tab_order != -1) || (mode == 2 && tab_order == -1);
    if (!make) {
        for (CControlItem* child : m_children)
            child->CreateControls(parentWnd, mode);
        return id;
    }
    // A window that exists is kept, which lets passes with different modes run over the same tree
    // without making anything twice.
    if (window != nullptr)
        return id;
    if (type == "radio") {
        CreateRadioButtons(parentWnd);
        ShowValue(CString(value));
    } else if (type == "title_bar") {
        // "title_bar", "text", "info_bar" and "pic" get no window in this function, only fonts or
        // their value. Their window stays null, so they come through here again on each pass.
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
    } else if (type == "edit" || type == "edit_r") {
        CreateEdit(parentWnd);
    } else if (type == "region") {
        CreateRegion(parentWnd);
    } else if (type == "static") {
        CreateStatic(parentWnd);
    } else if (IsComboKind(type)) {
        CreateCombo(parentWnd);
    } else if (IsDateKind(type)) {
        CreateDateTime(parentWnd);
    } else if (type == "push_button") {
        CreatePushButton(parentWnd);
    } else if (type == "list") {
        CreateListWindow(parentWnd);
    } else if (type == "button") {
        CreateButton(parentWnd);
    } else if (type == "edit_button") {
        CreateEditButton(parentWnd);
    } else if (type == "pic_url") {
        // The picture box prefers the owner's window and takes the given parent only when there is
        // none.
        CWnd* ownerWnd = OwnerWindow(*this);
        CreatePicUrlWindow(*this, ownerWnd != nullptr ? ownerWnd : parentWnd);
    } else {
        // Any other type is a container: it gets a caption font, and its children are made under
        // the same parent window.
        CreateItemFont(parentWnd, TRUE);
        for (CControlItem* child : m_children)
            child->CreateControls(parentWnd, mode);
    }
    return id;
}

// Makes the caption or the value font and stores it in the item. A size below 1 means the item has
// no font of its own and leaves the field as it is. Otherwise the old font is deleted first, so a
// missing window or device context leaves the field null and callers turn to the dialog's font.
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
    // The negative height asks for the character height without the inner leading. Points become
    // pixels through the screen's resolution: 9 points at 96 dpi are 9 * 96 / 72 = 12, passed as
    // -12. The bit 0x200000 of the alignment makes the font italic.
    font = ::CreateFont(-MulDiv(points, dpi, 72), 0, 0, 0, caption ? name_font_weight : value_font_weight,
                        (align & 0x200000) != 0 ? TRUE : FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH,
                        face.IsEmpty() ? "微软雅黑" : face.GetString());
}

// The group itself never gets a window, so the check in CreateControls does not stop a second
// call. The test on each choice does, and only missing buttons are made. One that fails is skipped
// and the others still appear.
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
    // A default that is not empty replaces the value the item already had, so the box starts from
    // the default in that case.
    if (!default_value.IsEmpty())
        value = default_value;
    auto* box = new CMyCheckBox;
    if (!box->Create(displayname, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete box;
        return;
    }
    // Stored before the final SetCheck, because that call reports to the dialog, which may then
    // already look for the item's window.
    window = box;
    box->AddImages(148);
    box->SetTransparent((fmt & 0x80) != 0 ? TRUE : FALSE);
    box->SetTextColor(value_color);
    CreateItemFont(parentWnd, TRUE);
    HFONT font = name_font != nullptr ? name_font : DialogFont(*this, TRUE);
    if (font != nullptr) {
        // The box only borrows this handle. ReleaseOwnControls therefore destroys the window
        // before it deletes the item's fonts.
        box->m_font = font;
        box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // A checked box tells the dialog at once, as a click would.
    box->SetCheck(value == "1", TRUE);
}

void CControlItem::CreateEdit(CWnd* parentWnd)
{
    if (!default_value.IsEmpty())
        value = default_value;
    if ((fmt & 0x40000) != 0) {
        std::vector<std::string> pieces;
        SplitString(default_value.str(), "|", pieces);
        columns.assign(pieces.begin(), pieces.end());
        default_value.Empty();
    }
    DWORD style = 0x50010000;
    static constexpr std::pair<UINT, DWORD> kFlagStyles[] = {{0x100, 0x20}, {0x200, 0x800}, {0x2000, 0x1000}};
    for (const auto& [flag, bits] : kFlagStyles) {
        if ((fmt & flag) != 0)
            style |= bits;
    }
    // Right alignment is tested first and wins when both bits are set. With neither bit the text
    // stays on the left.
    if ((valuealign & 0x20000000) != 0)
        style |= 0x2;
    else if ((valuealign & 0x40000000) != 0)
        style |= 0x1;
    // The bit 0x8000000 makes a box of several lines with a vertical scroll bar. Without it the
    // edit has one line and scrolls sideways while typing.
    style |= (valuealign & 0x8000000) != 0 ? 0x200044 : 0x80;
    auto* edit = new CMyEdit;
    if (!edit->Create(style, CRect(0, 0, 200, 24), parentWnd, static_cast<UINT>(id))) {
        delete edit;
        return;
    }
    window = edit;
    CreateItemFont(parentWnd, TRUE);
    CreateItemFont(parentWnd, FALSE);
    HFONT font = value_font != nullptr ? value_font : DialogFont(*this, FALSE);
    if (font != nullptr)
        edit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (length > 0)
        edit->SetLimitText(static_cast<UINT>(length));
    // An item with a lookup table and flag 0x2 shows the text that belongs to its code. The code
    // itself stays in value, where ReadValue fetches it.
    edit->SetWindowText(!table_name.IsEmpty() && (fmt & 0x2) != 0
                            ? GetDisplayText(value)
                            : CString(platform::Utf8ToGbkString(value.str())));
    // An edit with an attached button.
    if (!m_children.empty() && IsOneOf(m_children.front()->type, {"button", "push_button"}))
        m_children.front()->CreateControls(parentWnd, 0);
}

void CControlItem::CreateRegion(CWnd* parentWnd)
{
    auto* region = new CMyRegionCtrl;
    if (!region->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete region;
        return;
    }
    window = region;
    CreateItemFont(parentWnd, TRUE);
    CreateItemFont(parentWnd, FALSE);
    HFONT font = value_font != nullptr ? value_font : DialogFont(*this, FALSE);
    if (font != nullptr)
        region->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    region->m_transparent = (fmt & 0x80) != 0 ? TRUE : FALSE;
}

// The label is created with the id 0xFFFF and not with the item's, so it cannot be found by the
// item's id; reach it through window. The item owns it, and the returned pointer is null when
// Create failed.
CWnd* CControlItem::CreateStatic(CWnd* parentWnd)
{
    DWORD style = 0x50000080;
    if ((namealign & 0x20000000) != 0)
        style |= 0x2;
    else if ((namealign & 0x40000000) != 0)
        style |= 0x1;
    auto* label = new CMyStatic;
    if (!label->Create(displayname, style, CRect(0, 0, 0, 0), parentWnd, 0xFFFF)) {
        delete label;
        return nullptr;
    }
    window = label;
    CreateItemFont(parentWnd, TRUE);
    HFONT font = name_font != nullptr ? name_font : DialogFont(*this, TRUE);
    if (font != nullptr)
        label->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return label;
}

void CControlItem::CreateCombo(CWnd* parentWnd)
{
    auto* box = new CMyComboBox;
    box->m_textStyle = valuealign;
    // The whole flag word: 0x40000 asks for columns, 0x40000000 for the delete mark.
    box->m_style = fmt;
    box->SetReadOnly((fmt & 0x200) != 0 ? TRUE : FALSE);
    box->m_name = name;
    if (length > 0)
        box->m_maxLength = length;
    // Units such as m3 show their digits raised, in the box and in its list.
    if ((namealign & 0x100000) != 0)
        box->m_superscripts = TRUE;
    // With this flag default_value holds the column list, so "a|b" gives two columns. It is
    // emptied before the default is taken as value further down. In the other order the column
    // list would end up as the value of the box.
    if ((fmt & 0x40000) != 0) {
        box->GetDropWnd().SetColumns(default_value);
        std::vector<std::string> pieces;
        SplitString(default_value.str(), "|", pieces);
        columns.assign(pieces.begin(), pieces.end());
        default_value.Empty();
    }
    box->m_verifiedColumn = (fmt & 0x4) != 0 ? TRUE : FALSE;
    if (!default_value.IsEmpty())
        value = default_value;
    if (!box->Create(0x50010000, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete box;
        return;
    }
    window = box;
    box->m_textColor = text_color;
    box->m_backColor = bk_color;
    // The brush is released before a new one is made, since a brush object can hold only one
    // handle and the old one would be lost.
    box->m_backBrush.DeleteObject();
    box->m_backBrush.CreateSolidBrush(bk_color);
    box->m_disabledBackColor = alt_bk_color;
    box->m_disabledActiveBackColor = focus_alt_bk_color;
    box->m_activeBackColor = focus_bk_color;
    box->m_activeBackBrush.DeleteObject();
    box->m_activeBackBrush.CreateSolidBrush(focus_bk_color);
    box->m_activeTextColor = focus_text_color;
    // The item's own flag 0x10000000 always opens the list upward. The general setting of the
    // services counts only for boxes that are not strict: flags 0x200 alone open downward even
    // when it is on.
    const bool upward = (fmt & 0x10000000) != 0 ||
                        (s_pServices != nullptr && s_pServices->ComboOpensUpward() && (fmt & 0x200) == 0);
    box->m_openUpward = upward ? TRUE : FALSE;
    CreateItemFont(parentWnd, TRUE);
    CreateItemFont(parentWnd, FALSE);
    if (CFont* font = ValueFontObject(*this))
        box->SetFont(font);
    box->AddImages(148);
    box->m_transparent = (fmt & 0x80) != 0 ? TRUE : FALSE;
    // Children are the entries of the box, with displayname as the shown text and name as the
    // code. Only an item without children is filled from its lookup.
    if (m_children.empty())
        FillComboFromLookup();
    for (const CControlItem* entry : m_children)
        box->AddItem(entry->displayname, entry->name, nullptr, FALSE);
    // The selection has to come after the entries, because both calls search the list for the
    // value: by code with flag 0x2, otherwise by the shown text in GBK.
    if ((fmt & 0x2) != 0)
        box->SelectCode(value, FALSE);
    else
        box->SelectString(CString(platform::Utf8ToGbkString(value.str())), FALSE);
}

void CControlItem::CreateDateTime(CWnd* parentWnd)
{
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"date", CMyDateTimeCtrl::KIND_DATE},
        {"datemin", CMyDateTimeCtrl::KIND_DATEMIN},
        {"datetime", CMyDateTimeCtrl::KIND_DATETIME},
        {"time", CMyDateTimeCtrl::KIND_TIME}};
    auto* field = new CMyDateTimeCtrl;
    // The kind is set before Create. It follows from the exact type name, so "date" does not match
    // "datemin" or "datetime".
    for (const auto& [kind, mode] : kKinds) {
        if (type.str() == kind)
            field->SetKind(mode);
    }
    if (!field->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete field;
        return;
    }
    window = field;
    if (!default_value.IsEmpty())
        value = default_value;
    (void)field->SetText(CString(platform::Utf8ToGbkString(value.str())));
    field->SetDisabledBackColor(alt_bk_color);
    field->m_backColor = bk_color;
    field->m_textColor = text_color;
    field->SetDisabledFocusBackColor(focus_alt_bk_color);
    field->SetHighlightBackColor(focus_bk_color);
    field->SetHighlightTextColor(focus_text_color);
    CreateItemFont(parentWnd, TRUE);
    if (value_font_size > 0) {
        // The field draws its digits upright whatever the item says.
        const UINT align = valuealign;
        // CreateItemFont reads the slant from this bit. It is taken out for that one call and put
        // back afterwards, so the item keeps its alignment word unchanged.
        valuealign &= ~0x200000u;
        CreateItemFont(parentWnd, FALSE);
        valuealign = align;
    }
    if (CFont* font = ValueFontObject(*this))
        field->SetFont(font);
}

void CControlItem::CreatePushButton(CWnd* parentWnd)
{
    auto* button = new CMyPushButton;
    button->m_caption = displayname.str();
    button->m_fontSize = name_font_size;
    if (!button->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(id))) {
        delete button;
        return;
    }
    window = button;
    button->m_fontWeight = name_font_weight;
    button->m_fillColor = bk_color;
    button->m_textColor = text_color;
    button->m_hoverFillColor = focus_bk_color;
    button->m_hoverTextColor = focus_text_color;
    button->m_selectedFillColor = pressed_bk_color;
    button->m_selectedTextColor = pressed_text_color;
    button->m_backColor = alt_bk_color;
    if ((fmt2 & 0x200000) != 0) {
        button->m_flat = TRUE;
        button->m_flatTop = TRUE;
    }
    // The first id decides: if it is zero, the other three are ignored. A push button takes four
    // pictures where CreateButton passes six.
    if (image_ids[0] != 0) {
        button->SetBitmaps(static_cast<UINT>(image_ids[0]), static_cast<UINT>(image_ids[1]),
                           static_cast<UINT>(image_ids[2]), static_cast<UINT>(image_ids[3]));
    }
}

// Answers only for the type "combo". A "unit" gives an empty string here, although ReadValue
// returns its code.
CString CControlItem::GetComboCode() const
{
    return type == "combo" && s_pWindowOps != nullptr ? s_pWindowOps->ReadComboCode(*this) : CString();
}

// Removes the entries from the live box. The item's value and children stay, and other types are
// left alone.
void CControlItem::ClearCombo()
{
    if (CMyComboBox* box = type == "combo" ? ComboOf(*this) : nullptr)
        box->ResetContent();
}

// The bit 0x4 in state is changed even when there is no window, so it holds the last wish for
// every item. After the item itself the call goes down to all children, which is how the buttons
// of a radio group are reached.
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
        // An edit is switched to read-only and not disabled, so its text can still be selected and
        // copied.
        if (type == "edit") {
            // A read-only edit stays read-only.
            if ((fmt & 0x200) == 0)
                window->SendMessage(EM_SETREADONLY, enable ? FALSE : TRUE);
        } else if (type == "combo") {
            static_cast<CMyComboBox*>(window)->SetEnabled(enable);
        } else if (IsDateKind(type)) {
            // The field keeps an enabled state of its own beside that of the window, and both must
            // change together.
            static_cast<CMyDateTimeCtrl*>(window)->SetEnabled(enable != FALSE);
            window->EnableWindow(enable);
        } else {
            // Types outside the table, such as "region" or "static", keep their window as it is.
            // For them only the state bit changes.
            for (std::string_view kind : kEnabledByWindow) {
                if (type.str() == kind)
                    window->EnableWindow(enable);
            }
        }
        RepaintItemWindow(*this);
    }
    for (CControlItem* child : m_children)
        child->Enable(enable);
}

// A name that is not found is ignored. A found item takes its whole subtree along.
void CControlItem::EnableItem(const CString& itemName, BOOL enable)
{
    if (CControlItem* item = FindItem(itemName))
        item->Enable(enable);
}

// The items themselves remain with their values and flags, and CreateControls can make new windows
// for them later. Nothing is read back from the windows first, so input that is still needed must
// be collected before this call.
void CControlItem::DestroyControls()
{
    ReleaseOwnControls(*this);
    for (CControlItem* child : m_children)
        child->DestroyControls();
}
