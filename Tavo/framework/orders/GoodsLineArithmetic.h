#pragma once
// The arithmetic of a goods line: the totals derived from its quantity in the unit of its
// "stock_meter", the package split, move quantities, per-item values worked back from totals,
// and picked stock lines. Each routine keeps its own number texts and rounding, which stored
// orders and the service already hold. A routine that reports false found a number that does
// not fit (64 bits at its scale, or its text buffer) and changed nothing; the caller shows
// kGoodsQuantityOutOfRange once for the action.

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CMyListCtrl;
class CRZTable;
class CString;

// "数量超出范围！"
extern const char kGoodsQuantityOutOfRange[];

// Exact decimals: piece, gross, weight, volume, area and length of the line (the "p_" names for
// the quantity field "p_quantity") from its quantity and per-item values. With a grid the row's
// cells are read first and every result goes silently to the cell of the same name too.
[[nodiscard]] bool RecalcGoodsLineTotals(CRZTable* line, CMyListCtrl* grid, const char* quantityField,
                                         int rowId);

// Splits the quantity into whole packages and a loose part and fills piece, weight, gross,
// volume, unit and weight_kg; in stock mode the quantity is "stock" and the split goes to
// "package_stock" and "bulk_stock".
[[nodiscard]] bool CalcStockPackageQuantities(int unused, CAPPParamItem* line, const char* quantityField,
                                              BOOL stockMode);
// Only the split, into "package_quantity" and "bulk_quantity".
[[nodiscard]] bool CalcLinePackageQuantities(CRZTable* line, const char* quantityField);

// The quantity of packageCount whole packages plus loose, with piece, weight, volume and the
// handling weight ("w_unloading" or "w_forklift"); quantity is empty for another stock meter.
[[nodiscard]] bool CalcMoveLineFees(CRZTable* line, const CString& packageCount, const CString& loose,
                                    CString& quantity);

// For a "piece" line in a grid: the per-item volume, or weight or gross weight, from the row's
// total and quantity, and the quantity from the row's input weight. Without a grid they do nothing.
[[nodiscard]] bool DeriveItemVolume(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId,
                                    int notify);
[[nodiscard]] bool DeriveItemWeight(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId,
                                    BOOL gross, int notify);
[[nodiscard]] bool DeriveQuantityFromInputWeight(CRZTable* line, CMyListCtrl* grid, const char* quantityField,
                                                 int rowId, int unused, int notify);
// The fixed-point totals of a goods item held as a parameter node (no area or length).
[[nodiscard]] bool RecalcGoodsItemTotals(CAPPParamItem* line, CMyListCtrl* grid, const char* quantityField,
                                         int rowId);

// A picked stock line kept in step: piece, gross, weight and volume from "quantity", and
// "quantity" from "piece" or from "weight".
[[nodiscard]] bool RecalcPickedLineTotals(CRZTable* line);
[[nodiscard]] bool CalcQuantityFromPieces(CRZTable* line);
[[nodiscard]] bool CalcQuantityFromWeight(CRZTable* line);
