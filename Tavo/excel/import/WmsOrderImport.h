#pragma once
// The stock-in and stock-out order import: each sheet row a goods line, completed and checked,
// its goods name derived when missing, lines counted by piece derived and split, and the lines
// filed into orders by reference, customer, warehouse, dates and vehicle, with planned lines at
// storage locations gathered under one goods item.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

struct WmsOrderImportRun {
    LPCSTR path = nullptr;
    CString tableName;
    const ImportSessionData* session = nullptr;
    // "%04d-%02d-%02d %02d:%02d:%02d": the order date of rows that give none.
    std::string importTime;
};

struct WmsOrderImportResult {
    // For the dialog's own record (UTF-8): the warehouse checked at the end and the customer of
    // the last row read.
    std::string warehouseName;
    std::string customerName;
    // Rows left out for their quantity; the error text holds the last one's message.
    int droppedRows = 0;
};

// Orders of the key, in the order of their first rows (the tree owns them).
class WmsOrderBook
{
  public:
    WmsOrderBook(CAPPParamItem& tree, const ImportSessionData& session) : m_tree(tree), m_session(session) {}
    // Files the row (the book's order takes it); false, with the row filed, when a goods item's
    // sums do not fit the arithmetic.
    [[nodiscard]] bool Add(CAPPParamItem* row);

  private:
    // The parts of a key hashed together: an order is found in the same time however many the
    // sheet has.
    struct KeyHash {
        size_t operator()(const std::vector<std::string>& key) const noexcept;
    };
    CAPPParamItem& OrderFor(const CAPPParamItem& row);
    CAPPParamItem& m_tree;
    const ImportSessionData& m_session;
    std::unordered_map<std::vector<std::string>, CAPPParamItem*, KeyHash> m_orders;
};

// A missing "name" from the characters of "in_name", and an "in_name" of more than 64 bytes in
// the program's code page shortened, never inside a character.
void NormaliseGoodsName(CAPPParamItem& row);

// Fills the tree with the orders of the sheet; false, with the tree empty and the message in the
// error text, when nothing may be imported.
bool ImportWmsOrders(ImportSheetReader& reader, const WmsOrderImportRun& run, CAPPParamItem& tree,
                     CString& error, WmsOrderImportResult& result);
