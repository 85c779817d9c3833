#pragma once
// CRZWMSBatchMovingDlg: "移库" for many location-stock rows at once within the dialog's warehouse.
// Lines come from the stock picker, may be copied to split one row over several locations, get
// one location for all, and go out in one move request; one dialog sends one move.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/moves/StockMoveDlgBase.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSBatchMovingDlg : public CStockMoveDlgBase
{
  public:
    static constexpr const char* kLocationField = "warehouse_location_code";

    explicit CRZWMSBatchMovingDlg(CWnd* pParentWnd);
    ~CRZWMSBatchMovingDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void SaveForm(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void UpdateButtons() override;

    // 添加: the picker's rows in moving mode, inserted first in reverse pick order.
    void AddStockRows();
    // 复制添加: the current line again, without its quantities and target location.
    void CopyCurrentRow();
    void DeleteCurrentRow();
    // 设置库位: the form's 库位 into every line's 移入库位.
    void SetLocationForAll();

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    void SendLocationLookup();
    void UpdateNotice(const CRZTable& edited);
};
