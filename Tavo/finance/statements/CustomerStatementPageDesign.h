#pragma once
// The one design of the two customer statement list pages (customer orders and waybills): the
// query bar, the main list and the button bar, with what differs between the pages as data.

#include <vector>

class CRZFinanceOrderStatementSubDlg;

struct CustomerStatementButton {
    int id;
    const char* caption;
    const char* right; // null: every user gets it
};

struct CustomerStatementPageDesign {
    const char* queryUiTable;     // the query bar's and the list's layout code
    const char* listCaption;
    unsigned listFmt;             // bits added to the main list
    bool numberField;             // "单号:" in the query bar
    const char* customerDisplay;  // the customer combo's display column
    unsigned customerFmt;
    unsigned customerFmt2;
    bool departmentCombo;         // "网点:" for users of more than one department
    std::vector<CustomerStatementButton> buttons;
    std::vector<const char*> textFields; // edits of the layout after the date range
};

// Creates (once) and places the query bar, the main list, the layout and Excel buttons and the
// button bar of a customer statement page.
void LayoutCustomerStatementPage(CRZFinanceOrderStatementSubDlg& page, const CustomerStatementPageDesign& design);
