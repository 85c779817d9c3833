#pragma once
// The command states of the tyre stock and tyre use lists, counted over the ticked rows or,
// with none ticked, the current row.

class CMyDialog;
class CRZTable;

struct TyreStockCounts {
    int selected = 0;
    int invalid = 0;
    int offShelf = 0;
};

struct TyreUseCounts {
    int in = 0;
    int on = 0;
    int change = 0;
    int sale = 0;
    int scrap = 0;
};

// One row into the counts.
void CountTyreStockRow(const CRZTable& record, TyreStockCounts& counts);
void CountTyreUseRow(const CRZTable& record, TyreUseCounts& counts);
// The acting rows of the dialog's main list.
[[nodiscard]] TyreStockCounts CountTyreStockRows(const CMyDialog& page);
[[nodiscard]] TyreUseCounts CountTyreUseRows(const CMyDialog& page);

// The stock list's buttons by command id, on or off for the counts.
[[nodiscard]] bool TyreStockCommandOn(int id, const TyreStockCounts& counts);
// The use list's buttons by command id, on or off for the counts.
[[nodiscard]] bool TyreUseCommandOn(int id, const TyreUseCounts& counts);
