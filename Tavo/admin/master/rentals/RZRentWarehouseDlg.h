#pragma once
// CRZRentWarehouseDlg: 仓库信息, one rentable warehouse. A new warehouse shows its size and
// contact only; a stored one adds its lease read-only, locked until 修改; in rent mode the
// warehouse is fixed and the lease is entered and saved to the renting path.

#include "Tavo/admin/RecordEditorDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZRentWarehouseDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "R_WAREHOUSE";
    static constexpr const char* kUITable = "ui_table_r_warehouse";

    explicit CRZRentWarehouseDlg(CWnd* pParentWnd = nullptr);
    // The opener's mode is the rent flag.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm() override;

    // On: the warehouse is rented out (lease fields open, saved to "/api/rentRWarehouse").
    int m_rentMode = 0;

  private:
    void ShowRecord() override;
};
