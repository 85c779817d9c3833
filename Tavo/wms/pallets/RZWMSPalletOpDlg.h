#pragma once
// CRZWMSPalletOpDlg: 托盘管理, one pallet operation of one kind for one warehouse: pallets in,
// out, back, sold or scrapped, a quantity and nothing else. The form stays open after a save so
// that the same operation can be sent again.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSPalletOpDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSPalletOpDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    // The warehouse list hears of an operation by the warehouse's id (OnSaveFinished), not by the
    // rows the reply holds.
    void AfterRequest(const char* table, const char* api, CAPPParamItem* items) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

    // The operation word sent as op_type for kind 1 to 5 ("in", "out", "return", "sell", "scrap");
    // null for any other kind.
    [[nodiscard]] static const char* OperationWord(int kind);

    // 1 入库, 2 出库, 3 归还, 4 出售, 5 报废; set by the opener before the form is shown.
    int m_operationKind = 0;
    CString m_warehouseName;
    CString m_warehouseId;

  private:
    // A save is on its way: 保存 waits for its answer, so one click sends one operation.
    bool m_posting = false;
};
