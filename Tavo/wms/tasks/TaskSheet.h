#pragma once
// The inner sheet of the stock-count and moving-task pages: two list tabs made once with the
// page, in order, the first selected; placed inside the page's margins.

#include <cstddef>

class CMyDialog;
class CRZManageSubDlg;
class CRZSubSheet;

struct TaskSheetTab {
    const char* caption;
    const char* className;
};

// Creates the sheet and its tabs (pages reached by class name); made receives each page, or
// null for one that could not be made.
void BuildTaskSheet(CRZManageSubDlg& host, CRZSubSheet& sheet, const TaskSheetTab* tabs, std::size_t count,
                    CMyDialog** made);
// The sheet 5 px from the sides, 10 px from the top and 5 px from the bottom.
void PlaceTaskSheet(CRZManageSubDlg& host, CRZSubSheet& sheet);
