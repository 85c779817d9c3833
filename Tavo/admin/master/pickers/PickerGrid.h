#pragma once
// What the record pickers share: what they are told first, their grid and buttons, the ticked
// rows, and the picked rows handed to a factory opener's result tree.

#include <functional>

class CAPPParamItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;

// The picker's caption, table, list and query path; its list comes whole, not by pages.
void SetUpPicker(CMyDialog& picker, const char* caption, const char* table, const char* listName,
                 const char* queryPath);
// The grid (a check column with ticks), its caption, layout buttons, 确定 and 取消; made once,
// placed on every call.
void LayoutPickerGrid(CMyDialog& picker, const char* listName, const char* caption, const char* uiTable,
                      bool ticks);
// Each visible ticked row that carries a record, in grid order.
void ForEachTickedRecord(const CMyListCtrl& grid, const std::function<void(const CRZTable& record)>& visit);
// One "item" with the record's fields; nothing without a tree.
void AppendPickedItem(CAPPParamItem* tree, const CRZTable& record);
