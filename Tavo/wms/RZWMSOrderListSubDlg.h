#pragma once
// CRZWMSOrderListSubDlg: the base of the grid pages a warehouse order editor shows in its sheet
// (goods list, goods items, related T orders, and the fee grids). This is the part the editors
// rely on: the link to the editor and its order, switching editing, the order totals written
// back into the editor's form, the follow-ups of a finished query or delete, rows added from a
// record and the check of the rows before a save.

#include "Tavo/framework/MyOrderDlg.h"

class CRZWMSOrderDlg;

class CRZWMSOrderListSubDlg : public CMyOrderDlg
{
  public:
    // The template grid pages are made from.
    static constexpr UINT kTemplate = 130;

    explicit CRZWMSOrderListSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderListSubDlg() override;

    // Keeps the editor's order as the page's parent record (and its fields in the page's own).
    void SetParentRecord(const CRZTable& record) override;
    // The page's own list query done: its rows are in, and the editor hears of it.
    void OnQueryFinished(int code, const char* tag) override;
    // A delete in the page's list done: the totals again, and the editor's goods items.
    void OnDeleteFinished(int code, const char* tag) override;

    // A copy of the record as a new row of the main list.
    void AddRowFromRecord(const CRZTable& record);
    // Switches the main list's editing; a done order's columns are set up again first.
    virtual void SetEditable(BOOL editable);
    // Pieces, weight, gross weight and volume of the rows into the editor's order totals.
    void UpdateOrderTotals();
    // 1 when the rows may be saved; otherwise text names the rows that may not.
    virtual int ValidateRows(CString& text);

    // The editor that shows the page; not owned.
    CRZWMSOrderDlg* parentDialog = nullptr;
    // The editor's order; not owned.
    const CRZTable* parentRecord = nullptr;
    // The page's own rows have arrived.
    int rowsLoaded = 0;
};
