// Request parameters from a form: the whole form, its filled fields and its changed fields, each
// field as the row of its kind says (ControlItemOperations.h).
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemOperations.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

void CControlItem::CollectParams(CAPPParamItem* target, BOOL live) const
{
    if (target != nullptr && !db_type.IsEmpty())
        OperationsOf(type.Get()).sendWhole(*this, target, live);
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
    // The other kinds are read through their own controls, which make their windows.
    if (window != nullptr && ControlItemContext().HasWindowHandle(*this))
        text = OperationsOf(type.Get()).sendFilled(*this, target);
    else if (!db_type.IsEmpty())
        text = value;
    if (!text.IsEmpty())
        AppendSentNode(target, name, *this, text);
}

void CControlItem::CollectModifiedTable(CAPPParamItem* target) const
{
    if (target == nullptr || db_type != ValueKind::Table)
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
    const ControlKindOperations& kind = OperationsOf(type.Get());
    CString text;
    if (modified == 1 || (kind.changedByRows && modified_count >= 1)) {
        if (!kind.sendChanged(*this, parentNode, nodeName, text))
            return;
    } else if (m_children.empty() || modified_count <= 0) {
        return;
    }
    const CString filled = ZeroFilled(db_type.Get(), text);
    if (!AcceptsSentValue(db_type.Get(), filled))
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
        const ValueKind kind = ParseValueKind(child->type);
        if (kind == ValueKind::Int || kind == ValueKind::Bool) {
            if (AtoiClamp(child->value.c_str()) != 0)
                return FALSE;
        } else if (kind == ValueKind::Float || kind == ValueKind::Money) {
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
    if (!AcceptsSentValue(db_type.Get(), GetValue()))
        return this;
    for (const CControlItem* child : m_children) {
        if (const CControlItem* found = child->FindInvalidNumber())
            return found;
    }
    return nullptr;
}
