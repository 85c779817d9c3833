#pragma once
// Rows appended to a grid in bulk, as a reply fills it: what SetItemText and SetItemValue
// would look up or work out for every cell (the row by id, the column's filter text, whether
// it feeds the value menu) is done once per row or once per fill. Use it between the grid's
// BeginUpdate and EndUpdate; the cells end up as the per-cell setters would leave them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CColumnTexts;
class ColumnInfo;
class CMyListCtrl;
class CString;
class RowInfo;
class RowItem;

class CGridRowAppender
{
  public:
    // Reads the grid's filter texts and the columns' definitions; they must not change while rows
    // are appended.
    explicit CGridRowAppender(CMyListCtrl& grid);
    ~CGridRowAppender();
    CGridRowAppender(const CGridRowAppender&) = delete;
    CGridRowAppender& operator=(const CGridRowAppender&) = delete;

    // Appends a row at the end, as InsertItem(-1, firstText) does, and makes it the row the
    // setters below write; returns its id.
    int AddRow(const char* firstText = nullptr);
    // The current row's cell in column takes text, as SetItemText(id, column, text) would.
    void SetText(int column, const CString& text);
    void SetText(int column, CString&& text);
    // The current row's cell in column takes value, as SetItemValue(id, column, value) would.
    void SetValue(int column, const CString& value);

  private:
    // What a text in the column takes part in, worked out once for the fill.
    struct ColumnPlan {
        ColumnInfo* column = nullptr;
        bool filtered = false;
        bool collects = false;
        bool totals = false;                 // the column keeps a local total
        std::string needle;                  // folded; empty when the column's filter is blank
        std::unique_ptr<CColumnTexts> texts; // null for a column without a definition
    };

    // The current row's cell in column; null without a row or for a column that does not exist.
    RowItem* CellOf(int column) const;
    // Filters, collects and totals the text for the current row's cell in column; the cell when
    // its text is to change, else null.
    RowItem* Prepare(int column, const CString& text);

    CMyListCtrl& m_grid;
    std::vector<ColumnPlan> m_plans;
    RowInfo* m_row = nullptr;
    // Where each column's run of cells holding the current row starts, and the row's place in
    // those runs: a cell is found with one step instead of a walk through the columns.
    std::vector<RowItem*> m_runs;
    size_t m_run = SIZE_MAX;
    size_t m_offset = 0;
};
