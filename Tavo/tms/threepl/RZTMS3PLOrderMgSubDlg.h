#pragma once
// CRZTMS3PLOrderMgSubDlg (订单管理): the 3PL project orders by settlement date, project,
// supplier, carrier, state and submit flag. Orders are entered and opened in the order form,
// put into and taken out of storage, done and undone, verified, invalidated and deleted; done
// and submit act on every order the query conditions match, after the user confirmed them.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTMS3PLOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "3pl_order_mg_table";

    explicit CRZTMS3PLOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void DoneSelected(CString& text) override;
    void UndoneSelected() override;

    void StoreSelected();
    void UnstoreSelected();
    void SubmitAll();
    // The order form, modal at 700 x 500: a new order, or the order of that id.
    void OpenOrderInput(const CString& id);

  private:
    // Posts the acting rows in the state (as the buttons count it) to the path; nothing for none.
    void PostRowsInState(const char* state, const char* path);
    // The query bar's values, the filter row's conditions, the department and "strict";
    // false when the bar cannot be read.
    bool CollectConditionParams(CAPPParamItem& params);
};
