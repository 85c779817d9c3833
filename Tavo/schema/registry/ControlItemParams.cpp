// Request parameters from a form: the whole form, its filled fields and its changed fields.
// Without windows the values come from the items themselves.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/SentComboValue.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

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

bool AcceptsValue(const CString& dbType, const CString& text)
{
    return text.IsEmpty() || !IsNumericItemKind(dbType.str()) || IsNumberText(text.str());
}

// Empty numbers and flags are sent as zeros.
CString ZeroFilled(const CString& dbType, const CString& text)
{
    if (!text.IsEmpty())
        return text;
    if (dbType == "int" || dbType == "bool")
        return "0";
    if (dbType == "float" || dbType == "money" || dbType == "price")
        return "0.0";
    return text;
}

void AppendNode(CAPPParamItem* target, const CString& nodeName, const CString& dbType, const CString& text)
{
    if (AcceptsValue(dbType, text))
        target->AddChild(nodeName.str(), text.str(), dbType.str());
}

bool HasLiveWindow(const CControlItem& item)
{
    return item.window != nullptr && ControlItemContext().HasWindowHandle(item);
}

bool IsWindowedKind(const CString& kind)
{
    static constexpr std::string_view kKinds[] = {"combo", "list", "date",     "datemin", "datetime",
                                                  "time",  "unit", "checkbox", "radio"};
    for (std::string_view candidate : kKinds) {
        if (kind.str() == candidate)
            return true;
    }
    return false;
}

CString FormatTime(const int fields[6])
{
    CString text;
    text.Format("%02d:%02d:%02d", fields[3], fields[4], fields[5]);
    return text;
}

// The filled-fields form of a date or time field, built from its parts.
CString FormatDateFields(const CString& kind, const int fields[6])
{
    CString text;
    if (kind == "date")
        text.Format("%d-%02d-%02d", fields[0], fields[1], fields[2]);
    else if (kind == "datemin")
        text.Format("%d-%02d-%02d %02d:%02d:00", fields[0], fields[1], fields[2], fields[3], fields[4]);
    else if (kind == "datetime")
        text.Format("%d-%02d-%02d %02d:%02d:%02d", fields[0], fields[1], fields[2], fields[3], fields[4],
                    fields[5]);
    else
        text = FormatTime(fields);
    return text;
}

} // namespace

void CControlItem::CollectParams(CAPPParamItem* target, BOOL live) const
{
    if (target == nullptr || type == "capital" || db_type.IsEmpty())
        return;
    CString text;
    if (name == "id") {
        text = value;
    } else if (type == "edit") {
        text = live ? GetValue() : value;
        text.Trim();
    } else if (type == "list") {
        if (live && HasLiveWindow(*this)) {
            auto* node = new CAPPParamItem;
            node->name = (table_name.IsEmpty() ? name : table_name).str();
            node->type = "list";
            ControlItemContext().CollectListRows(*this, node, FALSE);
            target->AppendChild(node);
            return;
        }
        target->AddChild(name.str(), "", db_type.str());
        return;
    } else if (type == "combo") {
        text = live ? SentComboValue(*this) : value;
        text.Trim();
        // The chosen entry's code goes as it is, an empty one too.
        if (live && (fmt & kFmtCoded) != 0 && HasLiveWindow(*this)) {
            target->AddChild(name.str(), text.str(), db_type.str());
            return;
        }
    } else if (live && IsDateKind(type)) {
        int fields[6] = {};
        if (!HasLiveWindow(*this) || !ControlItemContext().ReadDateFields(*this, fields))
            return;
        text = type == "time" ? FormatTime(fields) : GetValue();
    } else if (type == "unit" && live) {
        // A unit's entries carry no nodes here, so its text is what it gives.
        if (HasLiveWindow(*this))
            text = ControlItemContext().ReadWindowTextUtf8(*this);
        if (text.IsEmpty())
            return;
    } else if (type == "radio") {
        const CControlItem* choice = ControlItemContext().FindCheckedChoice(*this);
        if (choice != nullptr)
            target->AddChild(name.str(), choice->name.str(), db_type.str());
        return;
    } else if (type == "checkbox" && live) {
        if (!HasLiveWindow(*this))
            return;
        text = GetValue();
    } else if (IsWindowedKind(type)) {
        // Read live, these kinds have nothing to give without their window.
        if (live)
            return;
        text = value;
    } else if (db_type == "table") {
        CAPPParamItem* node = target->AddChild(name.str(), "", "table");
        for (const CControlItem* child : m_children)
            child->CollectParams(node, live);
        return;
    } else {
        text = value;
    }
    AppendNode(target, name, db_type, ZeroFilled(db_type, text));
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

void CControlItem::AppendChildParams(CAPPParamItem* target) const
{
    for (const CControlItem* child : m_children)
        child->AppendValueParam(target);
}

void CControlItem::AppendValueParam(CAPPParamItem* target) const
{
    if (target == nullptr)
        return;
    CString text;
    if (window != nullptr && ControlItemContext().HasWindowHandle(*this)) {
        // The other kinds are read through their own controls, which make their windows.
        int fields[6] = {};
        if (type == "edit")
            text = (fmt & (kFmtReadOnly | kFmtCoded)) == (kFmtReadOnly | kFmtCoded)
                       ? value
                       : ControlItemContext().ReadWindowTextUtf8(*this);
        else if (type == "combo")
            text = (fmt & kFmtCoded) != 0 ? ControlItemContext().ReadComboCode(*this)
                                          : ControlItemContext().ReadWindowTextUtf8(*this);
        else if (IsDateKind(type) && ControlItemContext().ReadDateFields(*this, fields))
            text = FormatDateFields(type, fields);
        else if (type == "checkbox")
            text = GetValue();
        else if (type == "list")
            AppendListParam(target);
        else if (type == "text" && !db_type.IsEmpty())
            text = GetValue();
    } else if (!db_type.IsEmpty()) {
        text = value;
    }
    if (!text.IsEmpty())
        AppendNode(target, name, db_type, text);
}

void CControlItem::AppendListParam(CAPPParamItem* target) const
{
    auto* node = new CAPPParamItem;
    node->name = name.str();
    node->type = "table";
    ControlItemContext().CollectListRows(*this, node, TRUE);
    if (node->children.empty()) {
        delete node;
        return;
    }
    target->AppendChild(node);
}

void CControlItem::CollectModifiedTable(CAPPParamItem* target) const
{
    if (target == nullptr || db_type != "table")
        return;
    CAPPParamItem* node = target->AddChild(name.str(), "", "table");
    for (const CControlItem* child : m_children) {
        if (child->modified_count > 0)
            child->CollectModifiedParams(node);
    }
}

void CControlItem::CollectModifiedParams(CAPPParamItem* parentNode) const
{
    if (parentNode == nullptr)
        return;
    // A table alias such as "t." is not part of the field name.
    const CString nodeName = name.GetLength() >= 2 && name[1] == '.' ? name.Mid(2) : name;
    const bool takesPart = modified == 1 || (type == "list" && modified_count >= 1);
    CString text;
    if (takesPart) {
        if (type == "radio") {
            const CControlItem* choice = ControlItemContext().FindCheckedChoice(*this);
            if (choice != nullptr)
                parentNode->AddChild(nodeName.str(), choice->name.str(), db_type.str());
            return;
        }
        if (type == "checkbox") {
            if (!HasLiveWindow(*this))
                return;
            text = GetValue();
        } else if (type == "combo") {
            text.Empty();
        } else if (IsWindowedKind(type)) {
            return;
        } else if (type == "edit" && (fmt & kFmtCoded) == 0 && window != nullptr) {
            text = ControlItemContext().ReadWindowTextUtf8(*this);
        } else {
            text = value;
        }
    } else if (m_children.empty() || modified_count <= 0) {
        return;
    }
    const CString filled = ZeroFilled(db_type, text);
    if (!AcceptsValue(db_type, filled))
        return;
    CAPPParamItem* node = parentNode->AddChild(nodeName.str(), filled.str(), db_type.str());
    for (const CControlItem* child : m_children) {
        if (child->modified_count > 0)
            child->CollectModifiedParams(node);
    }
}

BOOL CControlItem::IsEmptyRow(const CAPPParamItem* row)
{
    if (row == nullptr)
        return TRUE;
    for (const auto& child : row->children) {
        if (child->name == "seq" || child->name == "sequence")
            continue;
        if (child->type == "int" || child->type == "bool") {
            if (AtoiClamp(child->value.c_str()) != 0)
                return FALSE;
        } else if (child->type == "float" || child->type == "money") {
            if (ParseFixedPoint(child->value, 6) != 0)
                return FALSE;
        } else if (!child->value.empty()) {
            return FALSE;
        }
    }
    return TRUE;
}

const CControlItem* CControlItem::FindInvalidNumber() const
{
    if (!AcceptsValue(db_type, GetValue()))
        return this;
    for (const CControlItem* child : m_children) {
        if (const CControlItem* found = child->FindInvalidNumber())
            return found;
    }
    return nullptr;
}

bool IsDateKind(const CString& kind)
{
    return kind == "date" || kind == "datemin" || kind == "datetime" || kind == "time";
}
