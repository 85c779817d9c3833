#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class CControlItem;

// A named column layout of lists and grids. Columns whose fmt2 has bit 0x10000 were made for
// the layout and belong to it; every other column is borrowed from a table definition. The
// columns change only through the operations below, which keep a set of the names beside them
// so that composing a layout of several hundred columns stays linear.
struct UITableDef {
    UITableDef() = default;
    ~UITableDef();
    UITableDef(const UITableDef&) = delete;
    UITableDef& operator=(const UITableDef&) = delete;

    // First column of that exact name, or null.
    CControlItem* FindColumn(const std::string& columnName) const;
    // Whether a column of that exact name is present.
    bool HasColumn(const std::string& columnName) const { return m_names.count(columnName) != 0; }
    // Borrows the column; false when a column of that name is already present.
    bool AddExistingColumn(CControlItem* column);
    // The present column of that name, or a new layout-owned one.
    CControlItem* AddColumn(const char* columnName, const char* caption, const char* dbType, int width);
    // Removes the first column of that name; deletes it when the layout owns it.
    void RemoveColumn(const std::string& columnName);
    // Moves the first column of that name behind all others.
    void MoveColumnToEnd(const std::string& columnName);
    // Removes every "money" column, keeping the order of the others.
    UITableDef* RemoveMoneyColumns();
    // Borrows every captioned direct child of the item that is not present yet.
    void AddCaptionedChildren(const CControlItem* item);

    std::string name;
    std::string table;
    std::string caption;
    std::string kind;
    std::string privilege_code;
    std::string table_privilege_code;
    std::vector<CControlItem*> columns; // read it; change it through the operations above

  private:
    std::unordered_set<std::string> m_names;
};
