#pragma once
// CWarehouseReportWarehouseFeeByLocationSubDlg: the month's storage fees of the customers charged
// by location (按库位收费仓储费统计表): the rows the service lists with their location counts and
// price, and per row the rented locations' fee, the fee of the locations used beyond them and
// their sum.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ItemFlags.h"

class CWarehouseReportWarehouseFeeByLocationSubDlg : public CMyDialog
{
  public:
    explicit CWarehouseReportWarehouseFeeByLocationSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void FormatRecord(CAPPParamItem* row) override;

    CString m_reportTitle;
};

// The fee grids' flags: the totals bar, and no sequence column after the page's own columns.
inline constexpr UINT kLocationFeeGridFlags = kFmtNoSequence | kFmtFramed | kFmtNumeric;

// The grid of the fee by location and by packing: the location counts and fees of a row, for
// a user without a saved layout of it.
void AddLocationFeeColumns(CControlItem& grid);
