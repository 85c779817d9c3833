#pragma once
// The columns that lead the goods-line grids of T orders: the order's time, number, type, state
// and customer, then its two stations, which give way to its six regions when the company lists
// them.

class CControlItem;
class CMyDialog;
struct UITableDef;

inline constexpr const char* kTOrderCargoLead[] = {"order_time",    "order_number",   "order_type",  "tos",
                                                   "customer_name", "origin_station", "dest_station"};

// True where the company lists the T orders' regions.
[[nodiscard]] bool TOrderCargoByPlaces();

void AddTOrderCargoLeadColumns(CMyDialog& dialog, CControlItem* list, const UITableDef* layout);
