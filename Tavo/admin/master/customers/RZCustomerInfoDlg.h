#pragma once
// CRZCustomerInfoDlg: one customer: identity, invoicing and contact data, settlement and
// delivery options, the number rules of its goods, waybills and barcodes, and its warehouse
// charging terms. New, or a stored customer locked until 修改.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZCustomerInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_CUSTOMER";
    static constexpr const char* kUITable = "ui_table_rz_customer";
    // The profile section of the window rectangle.
    static constexpr const char* kPagePath = "customer_item_info";

    explicit CRZCustomerInfoDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnModify(int code, int id) override;
    void BuildForm();
};
