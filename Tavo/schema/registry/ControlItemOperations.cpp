// The rows of the control kinds: reading, showing and sending a value. Without windows the values
// come from the items themselves.
#include "Tavo/schema/registry/ControlItemOperations.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/SentComboValue.h"

#include "platform/base/CodePage.h"
#include "src/crypto/Base64.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstring>

namespace
{

// A sign, digits and at most one decimal point: the only texts a numeric field of a request
// may carry. Anything typed beyond that stays on the form.
bool IsNumberText(const std::string& text)
{
    size_t pos = text[0] == '-' || text[0] == '+' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigitChar(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool HasLiveWindow(const CControlItem& item)
{
    return item.window != nullptr && ControlItemContext().HasWindowHandle(item);
}

void InvalidateOwner(CMyDialog* owner, const CRect& rect)
{
    if (owner != nullptr)
        ControlItemContext().InvalidateOwnerRect(*owner, rect);
}

void Append(CAPPParamItem* target, const CControlItem& item, const CString& text)
{
    AppendSentNode(target, item.name, item, text);
}

CString FormatTime(const int fields[6])
{
    CString text;
    text.Format("%02d:%02d:%02d", fields[3], fields[4], fields[5]);
    return text;
}

// The filled-fields form of a date or time field, built from its parts.
CString FormatDateFields(ControlKind kind, const int fields[6])
{
    CString text;
    if (kind == ControlKind::Date)
        text.Format("%d-%02d-%02d", fields[0], fields[1], fields[2]);
    else if (kind == ControlKind::DateMin)
        text.Format("%d-%02d-%02d %02d:%02d:00", fields[0], fields[1], fields[2], fields[3], fields[4]);
    else if (kind == ControlKind::DateTime)
        text.Format("%d-%02d-%02d %02d:%02d:%02d", fields[0], fields[1], fields[2], fields[3], fields[4],
                    fields[5]);
    else
        text = FormatTime(fields);
    return text;
}

// ---- reading the live window ----

CString ReadNothing(const CControlItem&)
{
    return CString();
}

// A coded edit holds its code in the item; the others are read as typed, upper-cased where the
// item says so, and an amount with the owner's fee decimals.
CString ReadEdit(const CControlItem& item)
{
    if ((item.fmt & kFmtCoded) != 0)
        return item.value;
    CString text = ControlItemContext().ReadWindowTextGbk(item);
    if ((item.fmt & kFmtUpperCase) != 0)
        text.MakeUpper();
    if (item.db_type == ValueKind::Money && item.owner != nullptr)
        text = ControlItemContext().PadFeeDecimals(*item.owner, text);
    return CString(platform::GbkToUtf8String(text.str()));
}

CString ReadCheckbox(const CControlItem& item)
{
    return ControlItemContext().ReadCheckState(item) ? "1" : "0";
}

CString ReadComboCode(const CControlItem& item)
{
    return ControlItemContext().ReadComboCode(item);
}

CString ReadCombo(const CControlItem& item)
{
    return ControlItemContext().ReadComboValue(item);
}

CString ReadDate(const CControlItem& item)
{
    return CString(platform::GbkToUtf8String(ControlItemContext().ReadDateText(item).str()));
}

// ---- showing a value ----

void ShowInWindow(CControlItem& item, const CString& text)
{
    if (item.window != nullptr)
        ControlItemContext().ShowInWindow(item, text);
}

void ShowRadio(CControlItem& item, const CString& text)
{
    ControlItemContext().ShowInWindow(item, text);
}

void ShowCaption(CControlItem& item, const CString& text)
{
    CString shown = ItemTextToGbk(text.str());
    if ((item.fmt & kFmtCoded) != 0)
        shown = item.GetDisplayText(text);
    if (shown != item.displayname) {
        item.displayname = shown;
        InvalidateOwner(item.owner, item.name_rect);
    }
}

void ShowQrCode(CControlItem& item, const CString& text)
{
    item.displayname = ItemTextToGbk(text.str());
    InvalidateOwner(item.owner, item.value_rect);
}

// A picture shows its stored value, the picture's bytes in Base64.
void ShowPicture(CControlItem& item, const CString&)
{
    if (item.value.IsEmpty())
        return;
    delete[] item.picture_data;
    item.picture_data = nullptr;
    item.picture_length = 0;
    const std::string bytes = Base64Decode(item.value.str());
    if (bytes.empty())
        return;
    // The size is what was decoded, so nobody reads past the picture's bytes.
    item.picture_data = new BYTE[bytes.size()];
    std::memcpy(item.picture_data, bytes.data(), bytes.size());
    item.picture_length = static_cast<int>(bytes.size());
}

void ShowBarCode(CControlItem& item, const CString& text)
{
    item.value = text;
    InvalidateOwner(item.owner, item.value_rect);
}

// ---- the whole form ----

// A field named "id" sends its value whatever its kind; the other fields as their row says.
template <void (*Send)(const CControlItem&, CAPPParamItem*, BOOL)>
void WholeOrId(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (item.name == "id")
        Append(target, item, ZeroFilled(item.db_type.Get(), item.value));
    else
        Send(item, target, live);
}

void SendNothingWhole(const CControlItem&, CAPPParamItem*, BOOL)
{
}

void SendStoredWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (item.db_type == ValueKind::Table) {
        CAPPParamItem* node = target->AddChild(item.name.str(), "", "table");
        for (const CControlItem* child : item.GetChildren())
            child->CollectParams(node, live);
        return;
    }
    Append(target, item, ZeroFilled(item.db_type.Get(), item.value));
}

// Read live, these kinds have nothing to give without their window.
void SendWindowedWhole(const CControlItem& item, CAPPParamItem* target, CString text)
{
    Append(target, item, ZeroFilled(item.db_type.Get(), text));
}

void SendEditWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    CString text = live ? item.GetValue() : item.value;
    SendWindowedWhole(item, target, text.Trim());
}

void SendListWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (live && HasLiveWindow(item)) {
        auto* node = new CAPPParamItem;
        node->name = (item.table_name.IsEmpty() ? item.name : item.table_name).str();
        node->type = "list";
        ControlItemContext().CollectListRows(item, node, FALSE);
        target->AppendChild(node);
        return;
    }
    target->AddChild(item.name.str(), "", item.db_type.str());
}

void SendComboWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    CString text = live ? SentComboValue(item) : item.value;
    text.Trim();
    // The chosen entry's code goes as it is, an empty one too.
    if (live && (item.fmt & kFmtCoded) != 0 && HasLiveWindow(item)) {
        target->AddChild(item.name.str(), text.str(), item.db_type.str());
        return;
    }
    SendWindowedWhole(item, target, text);
}

void SendDateWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (!live) {
        SendWindowedWhole(item, target, item.value);
        return;
    }
    int fields[6] = {};
    if (!HasLiveWindow(item) || !ControlItemContext().ReadDateFields(item, fields))
        return;
    SendWindowedWhole(item, target, item.type == ControlKind::Time ? FormatTime(fields) : item.GetValue());
}

// A unit's entries carry no nodes here, so its text is what it gives.
void SendUnitWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (!live) {
        SendWindowedWhole(item, target, item.value);
        return;
    }
    const CString text = HasLiveWindow(item) ? ControlItemContext().ReadWindowTextUtf8(item) : CString();
    if (!text.IsEmpty())
        SendWindowedWhole(item, target, text);
}

void SendRadioChoice(const CControlItem& item, CAPPParamItem* target, const CString& nodeName)
{
    const CControlItem* choice = ControlItemContext().FindCheckedChoice(item);
    if (choice != nullptr)
        target->AddChild(nodeName.str(), choice->name.str(), item.db_type.str());
}

void SendRadioWhole(const CControlItem& item, CAPPParamItem* target, BOOL)
{
    SendRadioChoice(item, target, item.name);
}

void SendCheckboxWhole(const CControlItem& item, CAPPParamItem* target, BOOL live)
{
    if (!live)
        SendWindowedWhole(item, target, item.value);
    else if (HasLiveWindow(item))
        SendWindowedWhole(item, target, item.GetValue());
}

// ---- the filled fields, read from a live window ----

CString SendNothingFilled(const CControlItem&, CAPPParamItem*)
{
    return CString();
}

CString SendEditFilled(const CControlItem& item, CAPPParamItem*)
{
    return (item.fmt & (kFmtReadOnly | kFmtCoded)) == (kFmtReadOnly | kFmtCoded)
               ? item.value
               : ControlItemContext().ReadWindowTextUtf8(item);
}

CString SendComboFilled(const CControlItem& item, CAPPParamItem*)
{
    return (item.fmt & kFmtCoded) != 0 ? ControlItemContext().ReadComboCode(item)
                                       : ControlItemContext().ReadWindowTextUtf8(item);
}

CString SendDateFilled(const CControlItem& item, CAPPParamItem*)
{
    int fields[6] = {};
    return ControlItemContext().ReadDateFields(item, fields) ? FormatDateFields(item.type.Get(), fields)
                                                             : CString();
}

CString SendValueFilled(const CControlItem& item, CAPPParamItem*)
{
    return item.GetValue();
}

CString SendTextFilled(const CControlItem& item, CAPPParamItem*)
{
    return !item.db_type.IsEmpty() ? item.GetValue() : CString();
}

// The filled rows of a live grid; nothing for a grid without rows.
CString SendListFilled(const CControlItem& item, CAPPParamItem* target)
{
    auto* node = new CAPPParamItem;
    node->name = item.name.str();
    node->type = "table";
    ControlItemContext().CollectListRows(item, node, TRUE);
    if (node->children.empty())
        delete node;
    else
        target->AppendChild(node);
    return CString();
}

// ---- the changed fields ----

BOOL SendStoredChanged(const CControlItem& item, CAPPParamItem*, const CString&, CString& text)
{
    text = item.value;
    return TRUE;
}

BOOL SendNothingChanged(const CControlItem&, CAPPParamItem*, const CString&, CString&)
{
    return FALSE;
}

BOOL SendRadioChanged(const CControlItem& item, CAPPParamItem* parentNode, const CString& nodeName, CString&)
{
    SendRadioChoice(item, parentNode, nodeName);
    return FALSE;
}

BOOL SendCheckboxChanged(const CControlItem& item, CAPPParamItem*, const CString&, CString& text)
{
    if (!HasLiveWindow(item))
        return FALSE;
    text = item.GetValue();
    return TRUE;
}

// A changed combo sends its field empty.
BOOL SendComboChanged(const CControlItem&, CAPPParamItem*, const CString&, CString& text)
{
    text.Empty();
    return TRUE;
}

BOOL SendEditChanged(const CControlItem& item, CAPPParamItem*, const CString&, CString& text)
{
    text = (item.fmt & kFmtCoded) == 0 && item.window != nullptr
               ? ControlItemContext().ReadWindowTextUtf8(item)
               : item.value;
    return TRUE;
}

// Kinds without a row of their own: no window to read, shown in whatever window they have, sent
// as stored.
constexpr ControlKindOperations kPlainValue = {
    ControlKind::Other, ReadNothing,       ShowInWindow, WholeOrId<SendStoredWhole>,
    SendNothingFilled,  SendStoredChanged, false};

constexpr ControlKindOperations kKindOperations[] = {
    {ControlKind::None, ReadNothing, ShowInWindow, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    {ControlKind::Edit, ReadEdit, ShowInWindow, WholeOrId<SendEditWhole>, SendEditFilled, SendEditChanged,
     false},
    {ControlKind::Combo, ReadCombo, ShowInWindow, WholeOrId<SendComboWhole>, SendComboFilled,
     SendComboChanged, false},
    {ControlKind::List, ReadNothing, ShowInWindow, WholeOrId<SendListWhole>, SendListFilled,
     SendNothingChanged, true},
    {ControlKind::Date, ReadDate, ShowInWindow, WholeOrId<SendDateWhole>, SendDateFilled, SendNothingChanged,
     false},
    {ControlKind::DateMin, ReadDate, ShowInWindow, WholeOrId<SendDateWhole>, SendDateFilled,
     SendNothingChanged, false},
    {ControlKind::DateTime, ReadDate, ShowInWindow, WholeOrId<SendDateWhole>, SendDateFilled,
     SendNothingChanged, false},
    // A time field's window gives its value only as its parts.
    {ControlKind::Time, ReadNothing, ShowInWindow, WholeOrId<SendDateWhole>, SendDateFilled,
     SendNothingChanged, false},
    {ControlKind::Unit, ReadComboCode, ShowInWindow, WholeOrId<SendUnitWhole>, SendNothingFilled,
     SendNothingChanged, false},
    {ControlKind::Checkbox, ReadCheckbox, ShowInWindow, WholeOrId<SendCheckboxWhole>, SendValueFilled,
     SendCheckboxChanged, false},
    {ControlKind::Radio, ReadNothing, ShowRadio, WholeOrId<SendRadioWhole>, SendNothingFilled,
     SendRadioChanged, false},
    {ControlKind::Text, ReadNothing, ShowCaption, WholeOrId<SendStoredWhole>, SendTextFilled,
     SendStoredChanged, false},
    {ControlKind::Static, ReadNothing, ShowCaption, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    // An amount in words is drawn from another field and never sent whole.
    {ControlKind::Capital, ReadNothing, ShowInWindow, SendNothingWhole, SendNothingFilled, SendStoredChanged,
     false},
    {ControlKind::QrCode, ReadNothing, ShowQrCode, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    {ControlKind::Jpg, ReadNothing, ShowPicture, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    {ControlKind::Png, ReadNothing, ShowPicture, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    {ControlKind::Code128, ReadNothing, ShowBarCode, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
    {ControlKind::Code39, ReadNothing, ShowBarCode, WholeOrId<SendStoredWhole>, SendNothingFilled,
     SendStoredChanged, false},
};

} // namespace

const ControlKindOperations& OperationsOf(ControlKind kind)
{
    for (const ControlKindOperations& row : kKindOperations) {
        if (row.kind == kind)
            return row;
    }
    return kPlainValue;
}

bool AcceptsSentValue(ValueKind kind, const CString& text)
{
    return text.IsEmpty() || !IsNumberKind(kind) || IsNumberText(text.str());
}

CString ZeroFilled(ValueKind kind, const CString& text)
{
    if (!text.IsEmpty())
        return text;
    if (kind == ValueKind::Int || kind == ValueKind::Bool)
        return "0";
    if (kind == ValueKind::Float || kind == ValueKind::Money || kind == ValueKind::Price)
        return "0.0";
    return text;
}

void AppendSentNode(CAPPParamItem* target, const CString& nodeName, const CControlItem& item,
                    const CString& text)
{
    if (AcceptsSentValue(item.db_type.Get(), text))
        target->AddChild(nodeName.str(), text.str(), item.db_type.str());
}

CString SentComboValue(const CControlItem& combo)
{
    // Read live, a combo without its window has an empty text.
    if (!HasLiveWindow(combo))
        return CString();
    CString text = (combo.fmt & kFmtCoded) != 0 ? ControlItemContext().ReadComboCode(combo)
                                                : ControlItemContext().ReadWindowTextUtf8(combo);
    return text.Trim();
}
