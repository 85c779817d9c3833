#pragma once
// CRZCustomerMgSubDlg: 客户管理, the company's customers. Besides listing, opening and deleting
// them it starts the customers' satellite work: settlement branch, SMS, warehouse rates and
// transport tariffs, a consignee book from Excel, storage fees worked out again, clean-up
// requests and their records, data migration, interface settings and the order interface.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <functional>
#include <string>

class CRZCustomerMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_rz_customer_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_customer";

    // The page's commands.

    explicit CRZCustomerMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    void SetupEditableColumns(CControlItem* list) override;

    // Mode 1 a new customer; any other mode the current row's.
    void OpenCustomerDlg(int mode);
    // The SMS to the ticked customers (the current row is not used).
    void SendOrderSMS();

    // A stored number fit to receive an SMS: exactly 11 ASCII digits that the carrier test
    // accepts. Stored texts may hold anything, and the receivers are joined with ",".
    [[nodiscard]] static bool IsSmsNumber(const std::string& number);
    // The receiver of one customer: its mobile, else its phone, else empty.
    [[nodiscard]] static std::string SmsReceiver(const CRZTable& record);

    // The commands of the page's tool buttons.
    void SetSettlementBranch();
    void RecalcStorageFees();
    void OpenWarehouseRates();
    void OpenTransportTariffs();
    void ImportConsigneeBook();
    void OpenCleanupRecords();
    void OpenInterfaceSettings();
    void RequestOrderInterface();

  private:
    // clean_type "I" (stock) or "G" (goods) of the current customer.
    void RequestCleanup(const char* cleanType);
    // The "items" of the ticked rows (or the current row), each with the fields fill adds;
    // false when no row acts.
    bool CollectActingItems(CAPPParamItem& params,
                            const std::function<void(const CRZTable& row, CAPPParamItem& item)>& fill) const;
};
