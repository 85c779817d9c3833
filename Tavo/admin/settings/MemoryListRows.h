#pragma once
// The list of remembered values that 记忆维护's dialog and its list page share: its columns made
// again for a kind's layout, the rows a delete acts on, the question it asks and its 删除 button.

#include "platform/base/CString.h"

#include <cstddef>
#include <vector>

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;

// The list's columns from the layout (the sequence column alone when it is not registered); the
// rows and their records go.
void RebuildMemoryListColumns(CMyDialog& dialog, CControlItem& list, const char* uiTable);
// The ticked rows in grid order or, with none ticked, the current row; empty without either.
[[nodiscard]] std::vector<const CRZTable*> MemoryRowsToDelete(CMyListCtrl& grid);
// The delete request's items: each row's id under the document's table and the memory kind.
void AddMemoryDeleteItems(CAPPParamItem& request, const std::vector<const CRZTable*>& rows,
                          const CString& table, const char* kind);
[[nodiscard]] CString MemoryDeleteQuestion(std::size_t rows);
// 删除 in its strip (this many pixels high) under the list: added once, placed anew at each
// layout; returns the button.
CControlItem* PlaceMemoryDeleteButton(CMyDialog& dialog, const CControlItem& list, int strip);
