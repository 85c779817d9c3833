#pragma once
// What both fleet dispatch lists share: their page def (the query bar of dates, number,
// consignor, vehicle, state and department, the list below it with the command buttons in its
// caption row), and the columns the list shows.

#include <cstddef>
#include <span>

class CControlItem;
class CMyDialog;
class CAPPParamItem;
struct ApiPathDef;
struct ListPageDef;

// The def of a dispatch list of the table, under its list name and profile section.
ListPageDef FleetDispatchListDef(const char* table, const char* listName, const char* profileSection,
                                 std::span<const ApiPathDef> paths, std::span<const char* const> events);
// The columns in their order, those the UI table lacks skipped; withProfit adds the profit ones.
void AddFleetDispatchColumns(CMyDialog& page, CControlItem* list, bool withProfit);
// "rz_query_type": the page's own query kinds followed by the given words.
void AddFleetDispatchQueryType(CMyDialog& page, CAPPParamItem* params, const char* const* words,
                               std::size_t count);
