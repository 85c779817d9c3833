#pragma once
// An editor's record arrives with its lists inside the record's row. Showing the row empties the
// form, lists included, so the list rows are taken out first and put into their lists after.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class CAPPParamItem;
class CMyDialog;

using NestedListRows = std::vector<std::pair<const char*, std::unique_ptr<CAPPParamItem>>>;

// The named lists' rows, removed from the row; a list the row does not carry is left out.
[[nodiscard]] NestedListRows TakeNestedLists(CAPPParamItem& row, std::initializer_list<const char*> names);
// Each taken list's rows into the list of that name inside the dialog's form.
void FillNestedLists(CMyDialog& dialog, const char* formName, NestedListRows& lists);
