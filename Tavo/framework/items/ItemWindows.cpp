// The window half of the control items: making the windows of an item tree, their fonts, and
// the operations on the made windows as a whole.
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/framework/items/ItemWindowsParts.h"

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/MyEdit.h"
#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/MyStatic.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/MyRegionCtrl.h"
#include "Tavo/framework/items/WindowText.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemOperations.h"

#include "platform/base/CodePage.h"
#include "platform/controls/Button.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/Wnd.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace item_windows
{

// Goes through the installed context, because an item knows its owner but not the owner's window.
// Null for an item without an owner, so callers check the result or fall back to another window.
CWnd* OwnerWindow(const CControlItem& item)
{
    return item.owner != nullptr ? ControlItemContext().GetOwnerWindow(*item.owner) : nullptr;
}

// The dialog's own font, for items that have none: label TRUE asks for the caption font, FALSE for
// the value font. The handle is the dialog's, so it must not go through DeleteFontHandle.
HFONT DialogFont(const CControlItem& item, BOOL label)
{
    return item.owner != nullptr ? ControlItemContext().GetDialogFont(*item.owner, label) : nullptr;
}

} // namespace item_windows

using namespace item_windows;

namespace
{

// Makes the item's caption and value fonts and gives its window the value font (the dialog's
// control font when the item has none of its own).
void GiveItemFonts(CControlItem& item, CWnd* parentWnd, CWnd& window)
{
    // Both fonts are made before the window is told of one, because CreateItemFont may leave
    // value_font null (a size below 1, no device context) and the dialog's font then steps in.
    // WM_SETFONT hands over no ownership: the item still deletes its handle.
    CreateItemFont(item, parentWnd, TRUE);
    CreateItemFont(item, parentWnd, FALSE);
    HFONT font = item.value_font != nullptr ? item.value_font : DialogFont(item, FALSE);
    if (font != nullptr)
        window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

} // namespace

namespace
{

// ComboOf casts the window on the strength of this list, and CreateControls sends the same kinds
// to CreateCombo. A kind added here must therefore get a CMyComboBox as its window.
bool IsComboKind(const CString& kind)
{
    return IsOneOf(kind, {"combo", "unit", "operator"});
}

// The kinds opened and closed by enabling their window.
constexpr std::string_view kEnabledByWindow[] = {"date",   "datemin",     "datetime",    "time",
                                                 "button", "push_button", "edit_button", "checkbox"};

// The live combo or date field of an item, or null.
CMyComboBox* ComboOf(const CControlItem& item)
{
    // The kind is what makes the static_cast valid; the live-window test keeps callers off an item
    // whose window is not made or already gone.
    return IsComboKind(item.type) && HasLiveWindow(item) ? static_cast<CMyComboBox*>(item.window) : nullptr;
}

// Works as ComboOf does, for the fields made by CreateDateTime. All the date readers and
// WriteWindow rely on the null for other kinds.
CMyDateTimeCtrl* DateOf(const CControlItem& item)
{
    return IsDateKind(item.type.Get()) && HasLiveWindow(item) ? static_cast<CMyDateTimeCtrl*>(item.window)
                                                              : nullptr;
}

// Owner-drawn controls keep a font object, not a handle. The item's own fonts get a wrapper
// that lives exactly as long as the handle; the dialog's fonts are its own objects.
std::map<HFONT, std::unique_ptr<CFont>>& ItemFontObjects()
{
    static std::map<HFONT, std::unique_ptr<CFont>> objects;
    return objects;
}

// Takes the handle by reference and clears it, so calling again on the same field does nothing.
// Fonts that come from DialogFont must never be passed in.
void DeleteFontHandle(HFONT& font)
{
    if (font == nullptr)
        return;
    auto& objects = ItemFontObjects();
    // Detach leaves the handle to the DeleteObject below, so it is not deleted by the wrapper as
    // well. The entry has to go too: Windows may give the same handle value to a later font, and
    // ItemFontObject would then find the old wrapper.
    if (auto found = objects.find(font); found != objects.end()) {
        found->second->Detach();
        objects.erase(found);
    }
    ::DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    font = nullptr;
}

// What one item made for itself: its window, fonts and picture (not its children's).
void ReleaseOwnControls(CControlItem& item)
{
    // Every pointer is cleared once its object is gone, so releasing an item twice, or one that
    // never had controls, does nothing.
    if (item.picture != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(item.picture));
    item.picture = nullptr;
    if (item.window != nullptr) {
        // The combo and the grid are emptied while their windows still exist; after DestroyWindow
        // the live-window tests would fail and the rows would not be cleared.
        if (CMyComboBox* box = ComboOf(item))
            box->ResetContent();
        if (item.type == ControlKind::List && HasLiveWindow(item))
            static_cast<CMyListCtrl*>(item.window)->DeleteAllItems();
        // The window may already have gone with its parent, so only a live handle is destroyed.
        // The C++ object outlives the handle and is deleted in both cases.
        if (::IsWindow(item.window->GetSafeHwnd()))
            item.window->DestroyWindow();
        delete item.window;
        item.window = nullptr;
    }
    // After the window, which may still use its font while it goes.
    DeleteFontHandle(item.value_font);
    DeleteFontHandle(item.name_font);
    // The buffer belongs to the item and must come from new[]. The length is reset with it, so
    // that no reader trusts a size without data.
    delete[] item.picture_data;
    item.picture_data = nullptr;
    item.picture_length = 0;
}

} // namespace

// Releases this one item only. To take down a whole tree, DestroyControls calls the same helper
// for the item and then for its children.
void CItemWindowsContext::ReleaseControls(CControlItem& item)
{
    ReleaseOwnControls(item);
}

void CItemWindowsContext::ShowInWindow(CControlItem& item, const CString& text)
{
    // Skips NoteShown as well as the write: page_shown keeps the value the page last showed and
    // the item stays marked as entered, so later fills in the same reply are turned away too.
    if (item_entries::KeepsEntry(item))
        return;
    WriteWindow(item, text);
    // Must follow the write, because NoteShown reads the value back from the item. Recorded
    // earlier, the old value would make the program's own write look like an entry of the user's.
    item_entries::NoteShown(item);
}

// Picks the write by the item's kind and does nothing for kinds without a branch, such as buttons
// and grids. It does not ask whether the user has entered something; ShowInWindow does that first.
void CItemWindowsContext::WriteWindow(CControlItem& item, const CString& text)
{
    if (item.type == ControlKind::Edit) {
        if (!HasLiveWindow(item))
            return;
        // Writing only a changed text keeps the box's own change reports from looping.
        const CString shown = item.FormatEditText(text);
        // The comparison is made with the formatted text, since that is what the box holds after
        // an earlier write. Comparing the raw text would rewrite the box whenever formatting
        // changes it.
        CString current;
        item.window->GetWindowText(current);
        if (current != shown) {
            item.window->SetWindowText(shown);
            RepaintItemWindow(item);
        }
        return;
    }
    if (item.type == ControlKind::EditButton) {
        if (HasLiveWindow(item))
            static_cast<CEditButton*>(item.window)->SetText(item.FormatEditText(text));
        return;
    }
    // An empty text keeps the picture already shown; nothing is loaded for it.
    if (item.type == ControlKind::PicUrl) {
        if (!text.IsEmpty() && HasLiveWindow(item))
            static_cast<CMyPicWnd*>(item.window)->LoadUrl(text.str());
        return;
    }
    // Any number other than 0 ticks the box.
    if (item.type == ControlKind::Checkbox) {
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
        if (item.type != ControlKind::Time)
            (void)field->SetText(platform::Utf8ToGbkString(text.str()));
        return;
    }
    // A radio item has no window of its own: each child holds a button, and the child's name, not
    // its caption, is the value compared with the text.
    if (item.type != ControlKind::Radio)
        return;
    // The chosen button is checked before the others are cleared, so a button that keeps
    // its group exclusive never refuses to let go of the old choice.
    for (const bool chosen : {true, false}) {
        // With choices "1", "2" and "3" and the text "2", the first pass checks "2" and the second
        // clears "1" and "3". A text that matches no name checks nothing and clears them all.
        for (CControlItem* choice : item.GetChildren()) {
            if (!HasLiveWindow(*choice) || (choice->name == text) != chosen)
                continue;
            choice->window->SendMessage(BM_SETCHECK, chosen ? BST_CHECKED : 0);
            choice->window->Invalidate();
        }
    }
}

// Units and operators are selected by code, and so is a coded combo given a text. A read-only list
// without codes is selected by its shown text, an empty text clears a read-only or coded box, and
// what remains is a box the user types into, which simply receives the text.
void CItemWindowsContext::ShowInCombo(const CControlItem& item, CMyComboBox& box, const CString& text)
{
    const CString shown(platform::Utf8ToGbkString(text.str()));
    // The box keeps its old entry for a code it lacks, which would then be sent as if
    // chosen: such a code leaves no entry selected.
    if (item.type != ControlKind::Combo || (!text.IsEmpty() && (item.fmt & kFmtCoded) != 0)) {
        // SelectCode answers below 0 for a code the box lacks. Say the text is "7" and no entry
        // has that code: the selection becomes -1, and ReadComboCode then returns an empty string
        // instead of the previous entry's code.
        if (box.SelectCode(text, FALSE) < 0)
            box.SetCurSel(-1, FALSE);
    } else if (!text.IsEmpty() && (item.fmt & kFmtReadOnly) != 0)
        box.SelectString(shown, FALSE);
    else if (text.IsEmpty() && (item.fmt & (kFmtReadOnly | kFmtCoded)) != 0)
        box.SetCurSel(-1, FALSE);
    else
        box.SetWindowText(shown);
}

BOOL CItemWindowsContext::HasWindowHandle(const CControlItem& item)
{
    return HasLiveWindow(item) ? TRUE : FALSE;
}

// A combo is asked for its own text, any other live window for its window text. Controls hold GBK
// while items hold UTF-8, hence the conversion on the way out. Without a live window the result is
// empty.
CString CItemWindowsContext::ReadWindowTextUtf8(const CControlItem& item)
{
    CString text;
    if (const CMyComboBox* box = ComboOf(item))
        text = box->GetText();
    else if (HasLiveWindow(item))
        ReadWindowText(item.window->GetSafeHwnd(), text);
    return CString(platform::GbkToUtf8String(text.str()));
}

// Covers units and operators too, since ComboOf accepts them. Empty when there is no live box,
// when nothing is selected and when the selected entry has no code, so a caller cannot tell these
// cases apart.
CString CItemWindowsContext::ReadComboCode(const CControlItem& item)
{
    const CMyComboBox* box = ComboOf(item);
    if (box == nullptr || box->GetCurSel() < 0)
        return CString();
    const char* code = box->GetItemCode(box->GetCurSel());
    return CString(code != nullptr ? code : "");
}

BOOL CItemWindowsContext::CollectListRows(const CControlItem& list, CAPPParamItem* node, BOOL filled)
{
    return CollectGridRows(list, node, filled);
}

// Fills the array in the order year, month, day, hour, minute, second. On FALSE the caller's array
// is left untouched, so its contents count only after TRUE.
BOOL CItemWindowsContext::ReadDateFields(const CControlItem& item, int fields[6])
{
    const CMyDateTimeCtrl* field = DateOf(item);
    if (field == nullptr)
        return FALSE;
    const int read[6] = {field->GetYear(), field->GetMonth(),  field->GetDay(),
                         field->GetHour(), field->GetMinute(), field->GetSecond()};
    std::copy(std::begin(read), std::end(read), fields);
    return TRUE;
}

// Returns the first checked choice in child order, or null when none is checked or the buttons
// have not been made. The result is one of the radio's own children and stays owned by it.
const CControlItem* CItemWindowsContext::FindCheckedChoice(const CControlItem& radio)
{
    for (const CControlItem* choice : radio.GetChildren()) {
        if (HasLiveWindow(*choice) && choice->window->SendMessage(BM_GETCHECK) == BST_CHECKED)
            return choice;
    }
    return nullptr;
}

// The reader is looked up by the item's kind, so a new kind brings its own readWindow rather than
// a branch here. An item without a live window reads as empty; its stored value is not used
// instead.
CString CItemWindowsContext::ReadValue(const CControlItem& item)
{
    return HasLiveWindow(item) ? OperationsOf(item.type.Get()).readWindow(item) : CString();
}

// Unlike ReadWindowTextUtf8, this leaves the text in the window's own encoding and takes the plain
// window text even for a combo.
CString CItemWindowsContext::ReadWindowTextGbk(const CControlItem& item)
{
    CString text;
    if (HasLiveWindow(item))
        ReadWindowText(item.window->GetSafeHwnd(), text);
    return text;
}

// The kind is tested before the cast, so an item of another kind answers FALSE, just as an
// unticked box or one without a live window does.
BOOL CItemWindowsContext::ReadCheckState(const CControlItem& item)
{
    return item.type == ControlKind::Checkbox && HasLiveWindow(item) &&
                   static_cast<const CMyCheckBox*>(item.window)->GetCheck()
               ? TRUE
               : FALSE;
}

CString CItemWindowsContext::ReadDateText(const CControlItem& item)
{
    const CMyDateTimeCtrl* field = DateOf(item);
    return field != nullptr ? field->GetText() : CString();
}

// Returns what the service is to receive: the typed text in UTF-8, or the code of a coded box. The
// first entry of some read-only lists reads as an empty string instead, or as the codes of all
// other entries.
CString CItemWindowsContext::ReadComboValue(const CControlItem& item)
{
    const CMyComboBox* box = ComboOf(item);
    if (box == nullptr)
        return CString();
    // Capitals are made before the conversion and affect typed text only; for a coded box the
    // whole text is replaced by the entry's code, which keeps its case.
    CString text = box->GetText();
    if ((item.fmt & kFmtUpperCase) != 0)
        text.MakeUpper();
    CString result(platform::GbkToUtf8String(text.str()));
    if ((item.fmt & kFmtCoded) != 0)
        result = ReadComboCode(item);
    // The first entry of a strict list may stand for "no choice", or for all departments.
    if ((item.fmt & (kFmtComboEmptyEntry | kFmtComboSelectFirst)) == 0 || (item.fmt & kFmtReadOnly) == 0 ||
        box->GetCurSel() != 0)
        return result;
    // Only the department list that is both coded and set to select its first entry reads entry 0
    // as "all departments"; in every other list that gets here entry 0 means no choice and reads
    // as empty.
    if (item.name != "department_id" ||
        (item.fmt & (kFmtCoded | kFmtComboSelectFirst)) != (kFmtCoded | kFmtComboSelectFirst))
        return CString();
    CString all;
    // Starts at 1 to leave out the "all" entry itself. With the codes "", "10" and "20" the result
    // is "10|20"; a box holding only the first entry gives an empty string. An entry without a
    // code still gets its separator.
    for (int index = 1; index < box->GetCount(); ++index) {
        if (index > 1)
            all += "|";
        const char* code = box->GetItemCode(index);
        all += code != nullptr ? code : "";
    }
    return all;
}

// Gives the text a user sees rather than the value sent: the caption of a combo entry instead of
// its code, and words for a check box. Kinds without a branch, among them time, radio and
// operator, come back empty.
CString CItemWindowsContext::ReadShownText(const CControlItem& item)
{
    CString text;
    if (!HasLiveWindow(item))
        return text;
    if (item.type == ControlKind::Edit || item.type == ControlKind::EditButton)
        ReadWindowText(item.window->GetSafeHwnd(), text);
    else if (item.type == ControlKind::Checkbox)
        text = static_cast<const CMyCheckBox*>(item.window)->GetCheck() ? "是" : "否";
    else if (item.type == ControlKind::Combo)
        text = static_cast<const CMyComboBox*>(item.window)->GetText();
    else if (item.type == ControlKind::Unit) {
        // A unit reads the selected entry's text instead of the box's text, so with nothing
        // selected it comes back empty.
        const auto* box = static_cast<const CMyComboBox*>(item.window);
        const char* shown = box->GetCurSel() >= 0 ? box->GetItemText(box->GetCurSel()) : nullptr;
        text = shown != nullptr ? shown : "";
    } else if (item.type == ControlKind::Date || item.type == ControlKind::DateMin ||
               item.type == ControlKind::DateTime)
        text = static_cast<const CMyDateTimeCtrl*>(item.window)->GetText();
    return text;
}

namespace
{

} // namespace

// Returns the same object for the same handle, wrapping it on first use. The map owns the object
// and DeleteFontHandle destroys it with the handle, so a control that was given this pointer needs
// a new SetFont once the item's font is made again.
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

CFont* item_windows::ValueFontObject(const CControlItem& item)
{
    // The dialog's handle is not entered in the map: entries there are removed only through
    // DeleteFontHandle, which does not run for fonts the dialog owns. Callers check the result
    // before using it.
    if (item.value_font == nullptr)
        return CFont::FromHandle(DialogFont(item, FALSE));
    return ItemFontObject(item.value_font);
}

// Calling this again installs the same object, since the static is built only once. Until it has
// run, items do not reach the window functions of this context.
CControlItemContext* InstallItemWindows()
{
    // Never destroyed, like the default context: items of static registries reach it at exit.
    static CItemWindowsContext* const windows = new CItemWindowsContext;
    return InstallControlItemContext(windows);
}

void CItemWindowsContext::CreateControls(CControlItem& item, CMyDialog& owner, int mode)
{
    // The namespace has to be named: inside the class the bare name finds this member, which takes
    // a dialog reference instead of a window pointer.
    item_windows::CreateControls(item, &owner, mode);
}

void CItemWindowsContext::SetupListColumns(CControlItem& list, double scale)
{
    // Without the namespace the call would find this very member, whose parameters match, and
    // recurse without end.
    item_windows::SetupListColumns(list, scale);
}

// Makes the windows of an item tree. The returned id says nothing about success: it is the same
// when a window could not be made, so a caller who needs the window looks at item.window.
int item_windows::CreateControls(CControlItem& item, CWnd* parentWnd, int mode)
{
    // Mode 0 makes every item, mode 1 those with a place in the tab order, mode 2 those with
    // tab_order -1, so a pass with 1 and another with 2 cover the tree between them.
    const bool make = mode == 0 || (mode == 1 && item.tab_order != -1) || (mode == 2 && item.tab_order == -1);
    if (!make) {
        // A skipped item still passes the call on. With mode 1, a container at -1 holding an edit
        // at 5 is skipped while the edit is made; with mode 2 the container gets its caption font
        // and the edit is passed over.
        for (CControlItem* child : item.GetChildren())
            item_windows::CreateControls(*child, parentWnd, mode);
        return item.id;
    }
    // An item that already has a window is left as it is, fonts and children included, so a second
    // call adds only what is missing. Windowless kinds run through their branch again on each
    // call.
    if (item.window != nullptr)
        return item.id;
    // The buttons come first, because showing the value means checking one of them.
    if (item.type == ControlKind::Radio) {
        CreateRadioButtons(item, parentWnd);
        item.ShowValue(CString(item.value));
    } else if (item.type == ControlKind::TitleBar) {
        CreateItemFont(item, OwnerWindow(item), TRUE);
    } else if (item.type == ControlKind::Text) {
        CreateItemFont(item, parentWnd, TRUE);
        if (!item.value.IsEmpty())
            item.ShowValue(CString(item.value));
    } else if (item.type == ControlKind::InfoBar) {
        CreateItemFont(item, parentWnd, TRUE);
        CreateItemFont(item, parentWnd, FALSE);
    } else if (item.type == ControlKind::Pic) {
        item.ShowValue(CString(item.value));
    } else if (item.type == ControlKind::Checkbox) {
        CreateCheckBox(item, parentWnd);
    } else if (item.type == ControlKind::Edit || item.type == ControlKind::EditRight) {
        CreateEdit(item, parentWnd);
    } else if (item.type == ControlKind::Region) {
        CreateRegion(item, parentWnd);
    } else if (item.type == ControlKind::Static) {
        CreateStatic(item, parentWnd);
    } else if (IsComboKind(item.type)) {
        CreateCombo(item, parentWnd);
    } else if (IsDateKind(item.type.Get())) {
        CreateDateTime(item, parentWnd);
    } else if (item.type == ControlKind::PushButton) {
        CreatePushButton(item, parentWnd);
    } else if (item.type == ControlKind::List) {
        CreateListWindow(item, parentWnd);
    } else if (item.type == ControlKind::Button) {
        CreateButton(item, parentWnd);
    } else if (item.type == ControlKind::EditButton) {
        CreateEditButton(item, parentWnd);
    } else if (item.type == ControlKind::PicUrl) {
        // The picture goes into the owner's window where there is one; the given parent only
        // stands in for it.
        CWnd* ownerWnd = OwnerWindow(item);
        CreatePicUrlWindow(item, ownerWnd != nullptr ? ownerWnd : parentWnd);
    } else {
        // Any other kind counts as a container: it gets a caption font but no window, and its
        // children are made in the same parent with the same mode.
        CreateItemFont(item, parentWnd, TRUE);
        for (CControlItem* child : item.GetChildren())
            item_windows::CreateControls(*child, parentWnd, mode);
    }
    // A window made anew shows the page's value: the user's entries are told from it.
    if (item.window != nullptr)
        item_entries::NoteShown(item);
    return item.id;
}

// Makes the item's caption or value font again for the resolution of the given window, or of the
// owner's window when none is given. Callers must expect a null font afterwards and fall back to
// the dialog's.
void item_windows::CreateItemFont(CControlItem& item, CWnd* wnd, BOOL caption)
{
    // A size below 1 means the item has no font of its own. This returns before the old handle is
    // deleted, so a font made earlier stays.
    const int points = caption ? item.name_font_size : item.value_font_size;
    if (points < 1)
        return;
    HFONT& font = caption ? item.name_font : item.value_font;
    // The old font goes before the checks below, so without a live window or a device context the
    // item ends up with no font rather than one of the wrong size.
    DeleteFontHandle(font);
    CWnd* dcWindow = wnd != nullptr ? wnd : OwnerWindow(item);
    if (dcWindow == nullptr || !::IsWindow(dcWindow->GetSafeHwnd()))
        return;
    HDC dc = ::GetDC(dcWindow->GetSafeHwnd());
    if (dc == nullptr)
        return;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(dcWindow->GetSafeHwnd(), dc);
    const CString& face = caption ? item.name_font_name : item.value_font_name;
    const UINT align = caption ? item.namealign : item.valuealign;
    // A negative height asks for the character height without the internal leading. 9 points at 96
    // dpi give MulDiv(9, 96, 72) = 12, so -12; at 144 dpi the same 9 points give -18. The bit
    // tested in the alignment word turns the face italic.
    font = ::CreateFont(-MulDiv(points, dpi, 72), 0, 0, 0,
                        caption ? item.name_font_weight : item.value_font_weight,
                        (align & 0x200000) != 0 ? TRUE : FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH,
                        face.IsEmpty() ? GetDefaultFontFace() : face.GetString());
}

// Each choice becomes a button with the choice's own id and caption, and the window is kept in the
// child; the radio item's own window stays null.
void item_windows::CreateRadioButtons(CControlItem& item, CWnd* parentWnd)
{
    for (CControlItem* choice : item.GetChildren()) {
        if (choice->window != nullptr)
            continue;
        auto* button = new CButton;
        if (!button->Create(choice->displayname, 0x50010004, CRect(0, 0, 0, 0), parentWnd,
                            static_cast<UINT>(choice->id))) {
            // A button that fails is dropped and the loop goes on: that choice keeps a null
            // window, is passed over by the readers and writers, and can be made by a later call.
            delete button;
            continue;
        }
        choice->window = button;
        item_windows::CreateItemFont(*choice, parentWnd, TRUE);
        HFONT font = choice->name_font != nullptr ? choice->name_font : DialogFont(*choice, TRUE);
        if (font != nullptr)
            button->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

// A default replaces any value the item had before. If the window cannot be made, the item keeps
// that value and a null window.
void item_windows::CreateCheckBox(CControlItem& item, CWnd* parentWnd)
{
    if (!item.default_value.IsEmpty())
        item.value = item.default_value;
    auto* box = new CMyCheckBox;
    if (!box->Create(item.displayname, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete box;
        return;
    }
    // Set before the SetCheck below, which may notify the dialog while this function is still
    // running; a handler that looks for the item's window then finds it.
    item.window = box;
    box->AddImages(148);
    box->SetTransparent((item.fmt & kFmtTransparent) != 0 ? TRUE : FALSE);
    box->SetTextColor(item.value_color);
    if (HFONT font = CheckBoxFont(item, parentWnd); font != nullptr) {
        box->m_font = font;
        box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // A checked box tells the dialog at once, as a click would.
    box->SetCheck(item.value == "1", TRUE);
}

// A check box draws its displayname, so it takes the caption font rather than the value font. The
// returned handle belongs to the item or to the dialog, never to the caller.
HFONT item_windows::CheckBoxFont(CControlItem& item, CWnd* parentWnd)
{
    CreateItemFont(item, parentWnd, TRUE);
    return item.name_font != nullptr ? item.name_font : DialogFont(item, TRUE);
}

// An edit may bring a button along: when its first child is of a button kind, that child is made
// in the same parent with mode 0, whatever its tab_order. Other children get no window here.
void item_windows::CreateEdit(CControlItem& item, CWnd* parentWnd)
{
    if (!item.default_value.IsEmpty())
        item.value = item.default_value;
    if ((item.fmt & kFmtColumnList) != 0) {
        std::vector<std::string> pieces;
        SplitString(item.default_value.str(), "|", pieces);
        item.columns.assign(pieces.begin(), pieces.end());
        item.default_value.Empty();
    }
    DWORD style = 0x50010000;
    // Each flag adds its bits independently. A fmt of 0x300 adds 0x20 and 0x800, making
    // 0x50010820; a left-aligned single-line box then adds 0x80 and ends at 0x500108A0.
    static constexpr std::pair<UINT, DWORD> kFlagStyles[] = {{0x100, 0x20}, {0x200, 0x800}, {0x2000, 0x1000}};
    for (const auto& [flag, bits] : kFlagStyles) {
        if ((item.fmt & flag) != 0)
            style |= bits;
    }
    // Right alignment wins when both bits are set, since the two style values must not be
    // combined.
    if ((item.valuealign & kAlignRight) != 0)
        style |= 0x2;
    else if ((item.valuealign & kAlignCenter) != 0)
        style |= 0x1;
    style |= (item.valuealign & kAlignMultiLine) != 0 ? 0x200044 : 0x80;
    auto* edit = new CMyEdit;
    if (!edit->Create(style, CRect(0, 0, 200, 24), parentWnd, static_cast<UINT>(item.id))) {
        delete edit;
        return;
    }
    item.window = edit;
    GiveItemFonts(item, parentWnd, *edit);
    // The limit applies to what the user types, not to the text set next, which may be longer. A
    // length of 0 or less leaves the control's own limit.
    if (item.length > 0)
        edit->SetLimitText(static_cast<UINT>(item.length));
    // A coded edit that names a table shows the display text for its value; any other shows the
    // value itself, converted from UTF-8 for the window.
    edit->SetWindowText(!item.table_name.IsEmpty() && (item.fmt & kFmtCoded) != 0
                            ? item.GetDisplayText(item.value)
                            : CString(platform::Utf8ToGbkString(item.value.str())));
    // An edit with an attached button.
    if (!item.GetChildren().empty() && IsOneOf(item.GetChildren().front()->type, {"button", "push_button"}))
        item_windows::CreateControls(*item.GetChildren().front(), parentWnd, 0);
}

// Makes the region's own window with the value font. Neither this function nor the branch of
// CreateControls that calls it makes windows for the region's children.
void item_windows::CreateRegion(CControlItem& item, CWnd* parentWnd)
{
    auto* region = new CMyRegionCtrl;
    if (!region->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete region;
        return;
    }
    item.window = region;
    GiveItemFonts(item, parentWnd, *region);
    region->m_transparent = (item.fmt & kFmtTransparent) != 0 ? TRUE : FALSE;
}

// Returns the label, which the item owns, or null when it could not be made. The text is the
// item's displayname, so alignment and font come from the caption settings.
CWnd* item_windows::CreateStatic(CControlItem& item, CWnd* parentWnd)
{
    DWORD style = 0x50000080;
    if ((item.namealign & kAlignRight) != 0)
        style |= 0x2;
    else if ((item.namealign & kAlignCenter) != 0)
        style |= 0x1;
    auto* label = new CMyStatic;
    // Labels share the control id 0xFFFF instead of using the item's id, so looking a label up by
    // item.id finds nothing; item.window is the way to it.
    if (!label->Create(item.displayname, style, CRect(0, 0, 0, 0), parentWnd, 0xFFFF)) {
        delete label;
        return nullptr;
    }
    item.window = label;
    CreateItemFont(item, parentWnd, TRUE);
    HFONT font = item.name_font != nullptr ? item.name_font : DialogFont(item, TRUE);
    if (font != nullptr)
        label->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return label;
}

// Makes the box, fills it and only then selects the item's value. A failed Create leaves
// item.window null, though the default and the columns have already been taken over into the item.
void item_windows::CreateCombo(CControlItem& item, CWnd* parentWnd)
{
    auto* box = new CMyComboBox;
    box->m_textStyle = item.valuealign;
    // The whole flag word: 0x40000 asks for columns, 0x40000000 for the delete mark.
    box->m_style = item.fmt;
    box->SetReadOnly((item.fmt & kFmtReadOnly) != 0 ? TRUE : FALSE);
    box->m_name = item.name;
    if (item.length > 0)
        box->m_maxLength = item.length;
    // Units such as m3 show their digits raised, in the box and in its list.
    if ((item.namealign & kAlignComboOptions) != 0)
        box->m_superscripts = TRUE;
    // Here default_value holds column names, not a default. "code|name" yields two columns and is
    // then emptied, which must happen before the default is copied below, or the column list would
    // become the box's value.
    if ((item.fmt & kFmtColumnList) != 0) {
        box->GetDropWnd().SetColumns(item.default_value);
        std::vector<std::string> pieces;
        SplitString(item.default_value.str(), "|", pieces);
        item.columns.assign(pieces.begin(), pieces.end());
        item.default_value.Empty();
    }
    box->m_verifiedColumn = (item.fmt & kFmtComboBadge) != 0 ? TRUE : FALSE;
    if (!item.default_value.IsEmpty())
        item.value = item.default_value;
    if (!box->Create(0x50010000, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete box;
        return;
    }
    item.window = box;
    box->m_textColor = item.text_color;
    box->m_backColor = item.bk_color;
    // Each brush is freed before it is made again with the item's colour; creating over a brush
    // that still holds a handle would lose that handle.
    box->m_backBrush.DeleteObject();
    box->m_backBrush.CreateSolidBrush(item.bk_color);
    box->m_disabledBackColor = item.alt_bk_color;
    box->m_disabledActiveBackColor = item.focus_alt_bk_color;
    box->m_activeBackColor = item.focus_bk_color;
    box->m_activeBackBrush.DeleteObject();
    box->m_activeBackBrush.CreateSolidBrush(item.focus_bk_color);
    box->m_activeTextColor = item.focus_text_color;
    // The item's own flag opens any box upward; the program-wide setting applies only to boxes the
    // user can type into, so read-only lists still open downward.
    const bool upward = (item.fmt & kFmtComboUp) != 0 ||
                        (ControlItemContext().ComboOpensUpward() && (item.fmt & kFmtReadOnly) == 0);
    box->m_openUpward = upward ? TRUE : FALSE;
    CreateItemFont(item, parentWnd, TRUE);
    CreateItemFont(item, parentWnd, FALSE);
    if (CFont* font = ValueFontObject(item))
        box->SetFont(font);
    box->AddImages(148);
    box->m_transparent = (item.fmt & kFmtTransparent) != 0 ? TRUE : FALSE;
    // Entries have to be in the box before the selection below, which can only find what the box
    // holds. For child entries the displayname is the shown text and the name is the code.
    if (item.GetChildren().empty())
        FillComboFromLookup(item);
    for (const CControlItem* entry : item.GetChildren())
        box->AddItem(entry->displayname, entry->name, nullptr, FALSE);
    // A coded box looks for the value among the codes as it stands; otherwise the value is matched
    // against shown texts and needs converting to GBK first.
    if ((item.fmt & kFmtCoded) != 0)
        box->SelectCode(item.value, FALSE);
    else
        box->SelectString(CString(platform::Utf8ToGbkString(item.value.str())), FALSE);
}

// Sets the kind before the window is made, and the text, colours and fonts after it. A text the
// field does not take as a date is ignored, as in WriteWindow.
void item_windows::CreateDateTime(CControlItem& item, CWnd* parentWnd)
{
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"date", CMyDateTimeCtrl::KIND_DATE},
        {"datemin", CMyDateTimeCtrl::KIND_DATEMIN},
        {"datetime", CMyDateTimeCtrl::KIND_DATETIME},
        {"time", CMyDateTimeCtrl::KIND_TIME}};
    auto* field = new CMyDateTimeCtrl;
    for (const auto& [kind, mode] : kKinds) {
        if (item.type.str() == kind)
            field->SetKind(mode);
    }
    if (!field->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete field;
        return;
    }
    item.window = field;
    if (!item.default_value.IsEmpty())
        item.value = item.default_value;
    (void)field->SetText(CString(platform::Utf8ToGbkString(item.value.str())));
    field->SetDisabledBackColor(item.alt_bk_color);
    field->m_backColor = item.bk_color;
    field->m_textColor = item.text_color;
    field->SetDisabledFocusBackColor(item.focus_alt_bk_color);
    field->SetHighlightBackColor(item.focus_bk_color);
    field->SetHighlightTextColor(item.focus_text_color);
    CreateItemFont(item, parentWnd, TRUE);
    if (item.value_font_size > 0) {
        // The field draws its digits upright whatever the item says.
        const UINT align = item.valuealign;
        // CreateItemFont reads the alignment from the item itself, so the italic bit is cleared
        // for that one call. Without the restore afterwards the item would lose its setting for
        // good.
        item.valuealign &= ~kAlignItalic;
        CreateItemFont(item, parentWnd, FALSE);
        item.valuealign = align;
    }
    if (CFont* font = ValueFontObject(item))
        field->SetFont(font);
}

// The button gets a font size and weight instead of a font handle, so no item font is made and
// DeleteFontHandle has nothing to free for it.
void item_windows::CreatePushButton(CControlItem& item, CWnd* parentWnd)
{
    auto* button = new CMyPushButton;
    button->m_caption = item.displayname.str();
    button->m_fontSize = item.name_font_size;
    if (!button->Create(CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete button;
        return;
    }
    item.window = button;
    button->m_fontWeight = item.name_font_weight;
    button->m_fillColor = item.bk_color;
    button->m_textColor = item.text_color;
    button->m_hoverFillColor = item.focus_bk_color;
    button->m_hoverTextColor = item.focus_text_color;
    button->m_selectedFillColor = item.pressed_bk_color;
    button->m_selectedTextColor = item.pressed_text_color;
    button->m_backColor = item.alt_bk_color;
    if ((item.fmt2 & kFmt2BottomPushButton) != 0) {
        button->m_flat = TRUE;
        button->m_flatTop = TRUE;
    }
    // The first image id decides: at 0 the button keeps its plain look and the other three are not
    // used; otherwise all four are passed on as they are.
    if (item.image_ids[0] != 0) {
        button->SetBitmaps(static_cast<UINT>(item.image_ids[0]), static_cast<UINT>(item.image_ids[1]),
                           static_cast<UINT>(item.image_ids[2]), static_cast<UINT>(item.image_ids[3]));
    }
}

// Narrower than ReadComboCode: a unit or operator gives an empty string here. The read goes
// through the installed context instead of straight to the box.
CString item_windows::GetComboCode(const CControlItem& item)
{
    return item.type == ControlKind::Combo ? ControlItemContext().ReadComboCode(item) : CString();
}

// Empties the live box of a combo item, not of a unit or operator. The item's stored value is left
// alone.
void item_windows::ClearCombo(CControlItem& item)
{
    if (CMyComboBox* box = item.type == ControlKind::Combo ? ComboOf(item) : nullptr)
        box->ResetContent();
}

// Applies to the item and everything below it. Earlier states are not remembered, so enabling a
// form also opens a field that had been closed on its own.
void item_windows::Enable(CControlItem& item, BOOL enable)
{
    EnableOwn(item, enable);
    for (CControlItem* child : item.GetChildren())
        item_windows::Enable(*child, enable);
}

// Asks each kind in the way EnableOwn sets it, so the two must change together. Without a live
// window the answer is FALSE, whatever the item's state bit says.
BOOL item_windows::TakesInput(const CControlItem& item)
{
    if (!HasLiveWindow(item))
        return FALSE;
    // EnableOwn closes an edit by making it read-only and leaves its window enabled, so
    // IsWindowEnabled would not show that it is closed.
    if (item.type == ControlKind::Edit)
        return (item.window->GetStyle() & ES_READONLY) == 0;
    if (item.type == ControlKind::List) {
        const auto* grid = dynamic_cast<const CMyListCtrl*>(item.window);
        return grid != nullptr && grid->IsEditable();
    }
    if (item.type == ControlKind::Combo)
        return static_cast<const CMyComboBox*>(item.window)->IsEnabled();
    if (IsDateKind(item.type.Get()))
        return item.window->IsWindowEnabled();
    for (std::string_view kind : kEnabledByWindow) {
        if (item.type.str() == kind)
            return item.window->IsWindowEnabled();
    }
    return FALSE;
}

// Changes one item without its children. The state bit is set or cleared even when there is no
// window, and also for a read-only edit whose window does not change.
void item_windows::EnableOwn(CControlItem& item, BOOL enable)
{
    if (enable)
        item.state |= kStateEnabled;
    else
        item.state &= ~kStateEnabled;
    if (HasLiveWindow(item)) {
        if (item.type == ControlKind::Edit) {
            // A read-only edit stays read-only.
            if ((item.fmt & kFmtReadOnly) == 0)
                item.window->SendMessage(EM_SETREADONLY, enable ? FALSE : TRUE);
        } else if (item.type == ControlKind::List) {
            // A grid that may not be edited still lists, ticks, selects and opens its rows:
            // only its cell editors close.
            if (auto* grid = dynamic_cast<CMyListCtrl*>(item.window))
                grid->SetEditable(enable != FALSE);
        } else if (item.type == ControlKind::Combo) {
            // A combo is closed through its own flag, without EnableWindow, so TakesInput asks the
            // box rather than the window.
            static_cast<CMyComboBox*>(item.window)->SetEnabled(enable);
        } else if (IsDateKind(item.type.Get())) {
            // A date field needs both: its own flag, and the window state, which is the one
            // TakesInput reads.
            static_cast<CMyDateTimeCtrl*>(item.window)->SetEnabled(enable != FALSE);
            item.window->EnableWindow(enable);
        } else {
            for (std::string_view kind : kEnabledByWindow) {
                if (item.type.str() == kind)
                    item.window->EnableWindow(enable);
            }
        }
        RepaintItemWindow(item);
    }
}

// Reaches the found item and its children. A name that is not in the tree is ignored without a
// sign to the caller.
void item_windows::EnableItem(CControlItem& item, const CString& itemName, BOOL enable)
{
    if (CControlItem* found = item.FindItem(itemName))
        Enable(*found, enable);
}

// Takes down the windows, fonts and pictures of the whole tree but keeps the items and their
// values. Since item.window is null afterwards, CreateControls can build the same tree again.
void item_windows::DestroyControls(CControlItem& item)
{
    ReleaseOwnControls(item);
    for (CControlItem* child : item.GetChildren())
        item_windows::DestroyControls(*child);
}
