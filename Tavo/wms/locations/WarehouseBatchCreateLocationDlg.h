#pragma once
// CWarehouseBatchCreateLocationDlg: 批创建库位, a block of storage locations of one warehouse in
// one request: rows, columns and floors, how each part of the code is numbered, an optional zone,
// the order of the parts and the separators.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseBatchCreateLocationDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WAREHOUSE_LOCATION";

    explicit CWarehouseBatchCreateLocationDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

    static void AddCodeTypeOptions(CControlItem& combo);
    // Reads the form, builds the block and posts it; what it says when it refuses or cuts.
    void GenerateLocations();

    CString m_warehouseId;

  private:
    void FillFormats();
};
