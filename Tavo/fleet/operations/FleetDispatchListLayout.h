#pragma once
// The layout both fleet dispatch lists share: the query bar (dates, number, consignor, vehicle,
// state, department), the list below it with the command buttons in its caption row, and the
// columns the list shows.

#include <cstddef>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;
class CAPPParamItem;

// Builds (once) and places the query bar, the list and its caption-row buttons.
void LayoutFleetDispatchList(CRZMainClientSubDlg& page, const char* listName, const char* tableName);
// The columns in their order, those the UI table lacks skipped; withProfit adds the profit ones.
void AddFleetDispatchColumns(CMyDialog& page, CControlItem* list, bool withProfit);
// "rz_query_type": the page's own query kinds followed by the given words.
void AddFleetDispatchQueryType(CMyDialog& page, CAPPParamItem* params, const char* const* words,
                               std::size_t count);
