#pragma once
// The writes of one goods-line computation, collected first and applied together, so that a
// computation that fails half-way leaves the line and its grid row as they were.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CMyListCtrl;
class CRZTable;

class CGoodsLineEdit
{
  public:
    explicit CGoodsLineEdit(CRZTable& line) : m_table(&line) {}
    explicit CGoodsLineEdit(CAPPParamItem& line) : m_node(&line) {}

    // The field's text as it stands after the writes collected so far.
    [[nodiscard]] std::string Get(const std::string& name) const;
    // The field read at decimals (ParseFixedPoint); false when it does not fit in 64 bits.
    [[nodiscard]] bool Read(const std::string& name, int decimals, INT64& value) const;
    // Collects a write; a later write to the same field replaces the earlier one in its place.
    void Set(const std::string& name, std::string text);
    // Writes every collected text to the line and, with a grid, to the row's cell of the same
    // name (rows without that cell are left alone), in the order collected.
    void Apply(CMyListCtrl* grid, int rowId, int notify);

    // x in fixed notation with decimals places (4 for 0), as the line's texts always were
    // printed; false when x is not finite or the text would not fit the 32-byte buffer.
    [[nodiscard]] static bool FormatBounded(double x, int decimals, std::string& text);

  private:
    CRZTable* m_table = nullptr;
    CAPPParamItem* m_node = nullptr;
    std::vector<std::pair<std::string, std::string>> m_writes;
};
