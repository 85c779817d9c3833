#pragma once
// CRZContractMgSubDlg: the base of the contract list pages (headers and items): the state
// actions over the rows in the required state, the buttons by the states of the target rows,
// row colours by state, the volume arithmetic of edited dimension cells, and the header
// dialogs opened from a row.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <memory>

class CRZContractDlg;

class CRZContractMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    // A contract list described by its def (ListPageDef.h).
    CRZContractMgSubDlg(CWnd* parent, const ListPageDef& def);

    BOOL OnInitDialog() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // Enter on a header list: the row's contract, to look at; item lists open nothing.
    void OnListActivate(int code, int listId) override;
    // L x W x H to item_volume, package_piece x item volume to package_volume, the row dirty.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // Excel items join the contract of the current row; without one nothing is imported.
    void ImportFromExcel(int code, int id) override;

    // The ids of the target rows (ticked, else current) whose state field holds the state,
    // posted to the path without a question; nothing when none does.
    void RunStateAction(const CString& state, const CString& path);
    // Mode 1 a new contract, 2 the current one to edit, 3 to look at; modal.
    void OpenCustomerContract(int mode);
    void OpenCarrierContract(int mode);

  private:
    void OpenContract(std::unique_ptr<CRZContractDlg> made, int mode);
};
