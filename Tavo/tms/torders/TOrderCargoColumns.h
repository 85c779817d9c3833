#pragma once
// The columns that lead the goods-line grids of T orders: the order's time, number, type, state
// and customer, then its six regions when the company lists them, else its two stations.

class CControlItem;
class CMyDialog;
struct UITableDef;

void AddTOrderCargoLeadColumns(CMyDialog& dialog, CControlItem* list, const UITableDef* layout);
