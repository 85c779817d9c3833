/*
 * Composes a layout's ordered column list from borrowed and newly made columns, with a name set
 * beside it that answers presence checks without a scan. Additions go through that set, so a
 * second column of the same name is not added. Ownership is a bit on the column itself, read again
 * on removal and destruction.
 */
#include "Tavo/schema/registry/UITableDef.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

bool IsOwned(const CControlItem* column)
{
    return (column->fmt2 & kFmt2OwnedByLayout) != 0;
}

} // namespace

UITableDef::~UITableDef()
{
    // Reads fmt2 of borrowed columns too, so the table definitions must outlive the layout.
    for (CControlItem* column : columns) {
        if (IsOwned(column))
            delete column;
    }
}

CControlItem* UITableDef::FindColumn(const std::string& columnName) const
{
    if (!HasColumn(columnName))
        return nullptr;
    for (CControlItem* column : columns) {
        if (column->name.str() == columnName)
            return column;
    }
    return nullptr;
}

bool UITableDef::AddExistingColumn(CControlItem* column)
{
    // The insert is both the duplicate test and the registration; a refused column leaves the list
    // unchanged.
    if (!m_names.insert(column->name.str()).second)
        return false;
    columns.push_back(column);
    return true;
}

CControlItem* UITableDef::AddColumn(const char* columnName, const char* caption, const char* dbType,
                                    int width)
{
    // A present column comes back unchanged, ignoring caption, type and width, and may be a
    // borrowed one.
    if (CControlItem* present = FindColumn(columnName))
        return present;
    auto* column = new CControlItem;
    column->name = columnName;
    column->displayname = caption;
    column->db_type = dbType;
    column->fmt2 |= kFmt2OwnedByLayout;
    column->name_rc = CRect(0, 0, width, 0);
    columns.push_back(column);
    m_names.insert(column->name.str());
    return column;
}

void UITableDef::MoveColumnToEnd(const std::string& columnName)
{
    auto it = std::find_if(columns.begin(), columns.end(),
                           [&](const CControlItem* column) { return column->name.str() == columnName; });
    if (it != columns.end())
        std::rotate(it, it + 1, columns.end());
}

void UITableDef::RemoveColumn(const std::string& columnName)
{
    auto it = std::find_if(columns.begin(), columns.end(),
                           [&](const CControlItem* column) { return column->name.str() == columnName; });
    if (it == columns.end())
        return;
    CControlItem* column = *it;
    columns.erase(it);
    m_names.erase(columnName);
    if (IsOwned(column))
        delete column;
}

UITableDef* UITableDef::RemoveMoneyColumns()
{
    // Unlike remove_if, the partition keeps the money pointers intact behind the split, so owned
    // ones can still be deleted.
    auto money = std::stable_partition(columns.begin(), columns.end(),
                                       [](const CControlItem* c) { return c->db_type != ValueKind::Money; });
    for (auto it = money; it != columns.end(); ++it) {
        m_names.erase((*it)->name.str());
        if (IsOwned(*it))
            delete *it;
    }
    columns.erase(money, columns.end());
    return this;
}

void UITableDef::AddCaptionedChildren(const CControlItem* item)
{
    for (CControlItem* child : item->GetChildren()) {
        if (!child->displayname.IsEmpty())
            AddExistingColumn(child);
    }
}
