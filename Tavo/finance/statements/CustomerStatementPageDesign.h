#pragma once
// The one design of the two customer statement list pages (customer orders and waybills): the
// query bar, the main list and the button bar, with what differs between the pages as data.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"

#include <span>
#include <vector>

class CControlItem;
struct ApiPathDef;

struct CustomerStatementButton {
    int id;
    const char* caption;
    const char* right; // null: every user gets it
};

struct CustomerStatementPageDesign {
    const char* queryUiTable; // the query bar's and the list's layout code
    const char* listCaption;
    unsigned listFmt;            // bits added to the main list
    bool numberField;            // "单号:" in the query bar
    const char* customerDisplay; // the customer combo's display column
    unsigned customerFmt;
    unsigned customerFmt2;
    bool departmentCombo; // "网点:" for users of more than one department
    std::vector<CustomerStatementButton> buttons;
    std::vector<const char*> textFields = {}; // edits of the layout after the date range
    // The page's statements: their table and list, the server paths by slot (ApiSlots.h) and
    // the data event of the table, which the page hears with the working department's change.
    const char* table = nullptr;
    const char* mainList = nullptr;
    std::span<const ApiPathDef> paths = {};
    const char* tableEvent = nullptr;
    // The statements are ticked and opened, never edited in the grid.
    bool lockedList = false;
};

// A customer statement list page: it takes its table, list, state field, server paths and its
// close and reopen rights (those of its 结清 and 取消结清 buttons) from its design, which it keeps
// for life; once open it hears its table's event and the department's change and asks for the
// customers' names of its query bar; its layout is the design's.
class CCustomerStatementPage : public CRZFinanceOrderStatementSubDlg
{
  public:
    CCustomerStatementPage(CWnd* pParentWnd, const CustomerStatementPageDesign& design);

    BOOL OnInitDialog() override;
    void OnLayout() override;

  private:
    const CustomerStatementPageDesign& m_design;
};

// Makes (once) the buttons the user holds a right to and places them in the caption row of a
// statement list from `left` on, `width` wide where the row has room left of the Excel buttons,
// else closed up and narrowed towards their captions; one that finds no room is hidden rather
// than laid over another. The layout and Excel buttons are placed first.
void PlaceStatementButtons(CRZFinanceOrderStatementSubDlg& page, const CControlItem& list, int left,
                           int width, const std::vector<CustomerStatementButton>& buttons);
