#pragma once
// The list of the waybills a transport order loads, as its info page and the direct note show it
// alike: the list item and its grid beside the load gauges, the rows drawn again from their
// records, the parties a waybill brings to an empty form, and the selected waybill opened.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/Geometry.h"

#include <memory>

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;
class LoadGauges;

// The list item of the loaded waybills standing in area, the load gauges' two columns at its
// right; not yet added to the dialog.
[[nodiscard]] CControlItem* NewLoadedWaybillList(const char* name, const CRect& area);
// The list added to the dialog with its grid, the layout buttons for whoever may change layouts,
// the workbook buttons (excelTop: their top; 0: the list's own) and the gauges' labels beside it.
void ShowLoadedWaybillList(CMyDialog& dialog, CControlItem* list, LoadGauges& gauges, int excelTop);
// Every row's cells drawn again from its record.
void RefillLoadedRows(CControlItem* list);
// The waybill of the grid's selected row; null when none is selected.
[[nodiscard]] CRZTable* SelectedWaybill(CMyListCtrl* grid);
// What opens the waybill in its editor: the editor's size on this screen, the order's dc mode and
// the waybill's id.
[[nodiscard]] DialogOpenArgs WaybillOpenArgs(CMyDialog& owner, int dcMode, const CRZTable& waybill);
// The consignor's and the consignee's fields of the form that are empty take the waybill's.
void TakeWaybillParties(CMyDialog& dialog, const char* form, const CRZTable& waybill);
// The goods rows of a reply's row, taken out of it; null where it has none.
[[nodiscard]] std::unique_ptr<CAPPParamItem> DetachGoodsRows(CAPPParamItem& row, const char* listName);
