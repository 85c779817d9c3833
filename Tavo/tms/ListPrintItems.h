#pragma once
// The pieces the list pages' printed lists are built from: a caption or value item placed in its
// parent, the bottom bars, and the printed lists' one font.

#include <functional>
#include <memory>
#include <string>

class CControlItem;
class CMyListCtrl;
class CRect;
class CMyDialog;

// The paper a list page prints its list on, and the list as the page shows it.
struct ListPrintPaper {
    const CControlItem* shown = nullptr; // null while the page is not on screen
    CMyListCtrl* grid = nullptr;
    bool landscape = false;
    int width = 2100;
    int height = 2970;
};
// Across the page when asked, or when the page's main list is wider on screen than an upright
// page's table (squeezed upright, nearly every cell would be cut); upright else.
[[nodiscard]] ListPrintPaper ChooseListPrintPaper(CMyDialog& page, bool landscape);
// The printed list's columns: those the page shows, each as wide as what it prints (the font
// smaller where the paper is short); without the page's grid, the fixed columns addFixed makes,
// scaled to the table's width.
void PlaceListPrintColumns(CMyDialog& page, CControlItem& table, const CControlItem& root, CMyListCtrl* grid,
                           const std::function<void()>& addFixed);
// The heading's department: the session's department title, its name where it has none (GBK).
[[nodiscard]] std::string ListPrintDepartment();
// A printed list's page of that size, upright or across, in the printed lists' face and
// colours, owned by the page that prints it.
[[nodiscard]] std::unique_ptr<CControlItem> MakeListPrintPage(const char* name, int width, int height,
                                                              bool landscape, CMyDialog* owner);
// The table's columns scaled to fill its width, each keeping its top and bottom; the last
// takes what the others leave.
void FitPrintColumnsToWidth(CControlItem& table);

// A child item of that kind and value kind with its caption and value boxes; null (nothing
// added) when the parent already holds the name.
CControlItem* AddListPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                               const char* valueKind, const CRect& captionRect, const CRect& valueRect);
// The bottom bar of a printed list of that size: who made it (the session's employee) and the
// day it was printed.
void AddListPrintFooter(CControlItem& root, int width, int height);
// The signature bar under a printed dispatch document's lines, across left to right from top
// to bottom: who made it (制单人) at the left, who delivers (送货人) at the right.
void AddDispatchSignatureBar(CControlItem& form, int left, int right, int top, int bottom);
// Caption and value in the printed lists' face at that size and weight.
void SetListPrintFont(CControlItem& item, int size, int weight);
