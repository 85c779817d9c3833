#pragma once

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/system/Lock.h"

#include <map>
#include <span>
#include <string>
#include <vector>

struct ClosedGroupSpec;
struct ColumnSpec;
struct TableSpec;
struct UIStep;
struct UITableRecipe;
class CSessionInfo;
class CUITableCache;

// The data dictionary: server-table definitions, UI tables and local-table definitions, filled
// by LoadDefinitions in a fixed order and read by name. Lookups compare names byte for byte.
// Pointers it hands out stay valid until the next Clear.
class CTableContainer
{
  public:
    CTableContainer();
    virtual ~CTableContainer();
    CTableContainer(const CTableContainer&) = delete;
    CTableContainer& operator=(const CTableContainer&) = delete;

    // Deletes every UI table, table definition and local-table definition, under the lock.
    void Clear();
    // Deletes the local-table definitions only, without the lock.
    void DeleteLocalTables();
    // Registers the whole dictionary into an empty registry, then applies the fee names.
    void LoadDefinitions();
    // Adds the fee columns of fee names that arrived after the layouts were built; columns
    // already present stay, since open pages hold them.
    void AddArrivedFeeNameColumns();

    // One step of the fixed registration order.
    struct RegistrationStep {
        enum class Kind { kFamily, kLocal, kInline };
        Kind kind;
        const char* registers;             // what the step registers
        void (CTableContainer::*define)(); // null for a family entry not built yet
    };
    static std::span<const RegistrationStep> RegistrationOrder();
    // Runs one step of the order as LoadDefinitions does.
    void RunRegistrationStep(const RegistrationStep& step);

    // The first registration of the name, or null.
    CControlItem* FindTable(const std::string& tableName) const;
    CControlItem* FindLocalTable(const std::string& tableName) const;
    // The last registration of the name, or null.
    UITableDef* FindUITable(std::string uiTableName) const;

    // Borrows every captioned column of the table that the layout lacks; returns the table,
    // or null (and changes nothing) when it is not registered.
    CControlItem* AddTableColumns(UITableDef* uiTable, const std::string& tableName);
    // Borrows one column of a table; nothing when either is missing.
    void AddTableColumn(UITableDef* uiTable, const std::string& tableName, const std::string& columnName);
    // Borrows every "money" column of the table, captioned or not, that the layout lacks;
    // nothing when the table is not registered.
    void AddMoneyColumns(UITableDef* uiTable, const std::string& tableName);
    // Drops the order-state columns and every money column from a goods layout.
    void StripOrderColumns(UITableDef* uiTable);
    // Borrows the waybill's party, route and goods columns.
    void AddShippingOrderColumns(UITableDef* uiTable);

    // Adds the write-off group of money column x (x, v_x, n_x, is_x_closed, x_closed_name,
    // x_closed_date, x_closed_remark) with captions made from caption.
    void AddClosedColumns(CControlItem* table, const char* moneyColumn, const char* caption);
    // AddClosedColumns for each group, in order.
    void AddClosedGroups(CControlItem* table, std::span<const ClosedGroupSpec> groups);
    // Appends the payment-kind items (name only) to an entry form's freight item.
    void AddPaymentColumns(CControlItem* item, int withOtherFee);
    // Appends deep copies of the columns of a local-table (or table) definition that the
    // target lacks; nothing when the source is not registered.
    void CopyMissingColumns(CControlItem* target, const std::string& localTableName);
    void CopyMissingTableColumns(CControlItem* target, const std::string& tableName);
    // CopyMissingColumns where a copy without a value takes the source's alias, "." and the
    // column's name, so that it still says where it came from.
    void CopyMissingColumnsQualified(CControlItem* target, const std::string& localTableName);

    // Build a definition from its table data through AddChild and append it to its list; return it.
    CControlItem* RegisterTable(const TableSpec& def);
    CControlItem* RegisterLocalTable(const TableSpec& def);
    // Appends columns to a table item through AddChild; a refused duplicate is dropped.
    void AppendColumns(CControlItem* table, std::span<const ColumnSpec> columns);
    // Registers the UI table of a recipe, then runs its steps; returns it.
    UITableDef* BuildUITable(const UITableRecipe& recipe);
    // Runs recipe steps on a registered UI table; each step looks its table up afresh.
    void RunUISteps(UITableDef* uiTable, std::span<const UIStep> steps);
    // A registration step made of data only: a table, or a UI table, of a schema family.
    template <const TableSpec& kSpec> void DefineTable() { RegisterTable(kSpec); }
    template <const UITableRecipe& kRecipe> void DefineUITable() { BuildUITable(kRecipe); }
    // A table registered under the lock, from its append to its last column.
    template <const TableSpec& kSpec> void DefineLockedTable()
    {
        CLockGuard guard(m_lock);
        RegisterTable(kSpec);
    }
    // Stores a new UI table under its name, destroying one registered before under that name.
    UITableDef* RegisterUITable(const char* uiName, const char* tableName, const char* caption,
                                const char* kind, const char* privilegeCode);

    // Writes every table definition that names a UI table as statements of a database of
    // UI-table layouts (RZ_UI, RZ_UI_FIELD) to path, through a temporary file renamed at the
    // end; false, with path untouched and the failure logged, when a write fails. No command
    // runs it yet.
    [[nodiscard]] bool ExportUiSql(const std::string& path) const;

    // Replaces column captions with the company's saved layout of the table (exactly one).
    void LoadCustomCaptions(CControlItem* table);
    // LoadCustomCaptions for every entry of the table list, in order.
    void LoadAllCustomCaptions();

    // Local tables: accounts, settings, layouts and print setup.
    void DefineAccountInfo();
    void DefineConfig();
    void DefineConfigParams();
    void DefineTempUser();
    void DefineUserConfig();
    void DefineUserTab();
    void DefineUITable();
    void DefineUITableItem();
    void DefineUITableUser();
    void DefineUITableUserItem();
    void DefineLocalPrinter();
    void DefineSetupPrinter();
    void DefineParamsSetting();
    // The local copy of the print templates.
    void DefinePrintTemp();
    // Local tables: address books, name histories, constants and regions.
    void DefineShippingOrderConsignorName();
    void DefineShippingOrderConsignorContact();
    void DefineShippingOrderConsignorPhone();
    void DefineShippingOrderConsignorAddress();
    void DefineShippingOrderConsigneeName();
    void DefineShippingOrderConsigneeContact();
    void DefineShippingOrderConsigneePhone();
    void DefineShippingOrderConsigneeAddress();
    void DefineOriginStation();
    void DefineViaStation();
    void DefineDestStation();
    void DefineGoodsName();
    void DefinePackageName();
    void DefineWarehouseName();
    void DefineRemarkHistory();
    void DefineConstant();
    void DefineOptions();
    void DefineRegion();
    void DefineVehicleType();
    void DefineAccountSet();
    void DefineDistributionFee();
    // Local tables: offline waybills.
    void DefineLocalShippingOrder();
    void DefineShippingOrderReceipt();
    void DefineShippingOrderFee();
    void DefineShippingOrderFinance();
    void DefineShippingOrderGoodsList();
    void DefineShippingOrderGoodsListFee();
    void DefineShippingOrderGoodsListAll();
    // Waybill and dispatch schema: the steps that are more than data.
    // The waybill with its write-off groups, under the lock.
    void DefineShippingOrder();
    // The goods lines of a dispatch; the order columns only for the business types IWD and 3PL.
    void DefineTmsDispatchRelateGoodsUI();
    // The T-order cargo lines, under the lock.
    void DefineTOrderCargoList();
    // The supplier statements with every money column of the T-order expenses.
    void DefineTSupplierStatementUI();
    // Order and transport schema: the steps that are more than data.
    // The T order, its fees and its expenses, each under the lock.
    void DefineTOrder();
    void DefineTOrderFee();
    void DefineTOrderExpense();
    // The transfer and transport orders with their write-off groups.
    void DefineTransferOrder();
    void DefineTransportOrder();
    // The carrier daily report: the payable report with the day after the carrier.
    void DefineTransferOrderDayUITable();
    // The fee lines of a transport round, under the lock.
    void DefineTransportFee();
    // The T-order import layout with its numbered goods name and code columns.
    void DefineTOrderImportUITable();
    // The T-order statements with every money column of the T-order fees.
    void DefineTOrderStatementUITable();
    // Base schema: the steps that are more than data.
    // The dispatch lists with a money column per fee item of expense type "3".
    void DefineFleetDispatchUI();
    // The customer order, under the lock.
    void DefineOrder();
    // The order statements with every money column of the order charges.
    void DefineOrderStatementUI();
    // The quotation import template with its hundred band columns.
    void DefineQuotationTemp();
    // Master and finance schema: the steps that are more than data.
    // The drayage order with its write-off groups.
    void DefineDrayageOrder();
    // The quotation import layout with its runs of range price columns.
    void DefineCarrierQuotationTempUI();
    // The monthly 3PL summary with a column per day.
    void DefineThirdPartyOrderDaySummaryUI();
    // The distribution-fee layout, which drops the names of the local waybill-finance table.
    void DefineDistributionFeeUI();
    // The customer bill's order and goods detail layouts with the session's fee-name columns.
    void DefineCustomerBillOrderUI();
    void DefineCustomerBillOrderGoodsUI();
    // Short-alias waybill tables; not part of the load.
    void DefineShortShippingOrder();
    void DefineShortShippingOrderFee();
    void DefineShortShippingOrderFinance();
    void DefineShortShippingOrderHead();
    // Warehouse stock schema: the stock-in and stock-out order layouts with the session's
    // warehouse fee columns.
    void DefineWMSOrderInUITable();
    void DefineWMSOrderOutUITable();
    // PSS, MES and misc schema: the policy columns of a transport order, after the columns of
    // the transport order's local definition (there is none, so none are copied).
    void DefineTransportOrderPolicyBill();
    // Warehouse order schema: the order, then its stock-in, stock-out and sorting tables.
    void DefineWmsOrderTables();
    // The purchase order with the supplier columns in the purchase-sales-stock edition.
    void DefineWmsPurchaseOrderTable();
    // The sales statement: the purchase statement's columns with a shorter remark.
    void DefineWmsSalesStatementTable();
    // The statement layouts with every money column of the order goods lines.
    void DefineWmsPurchaseStatementUiTable();
    void DefineWmsSalesStatementUiTable();
    // The stock-out goods list: the stock-in list's columns, changed as the stock-out needs.
    void DefineWmsOutOpListTable();
    // The monthly storage-fee report with a column per day.
    void DefineWarehouseFeeTable();

    CSessionInfo* m_pSession = nullptr; // not owned; null until the main dialog sets it
    CLock m_lock;
    std::vector<CControlItem*> m_tables;
    std::map<std::string, UITableDef*> m_uiTables;
    std::vector<CControlItem*> m_localTables;
    CUITableCache* m_pLayoutCache = nullptr; // not owned; the local store's layout cache

  private:
    // Steps of LoadDefinitions that the registry builds itself.
    void BuildInlineUITable(const char* uiName);
    void DefineDistributionFinance();
    void FillDistributionFinance();
    void ApplyFeeNames();
    // A money and a price column per fee name of the session whose fee type is one of
    // feeTypes, in the session's order; a code that cannot name a column, or is reservedCode,
    // is skipped with a WARNING.
    void AddFeeNameColumns(UITableDef* uiTable, std::span<const char* const> feeTypes,
                           const char* reservedCode = nullptr);
    void DeleteAll();

    // The layouts that take fee-name columns, by name, with the fee types they take and the
    // reserved code that ends them (its column stays last).
    struct FeeNameLayout {
        std::span<const char* const> feeTypes;
        const char* reservedCode = nullptr;
    };
    std::map<std::string, FeeNameLayout> m_feeNameLayouts;
};

extern CTableContainer theTableContainer;

// Finds or creates the target's child named like the column and copies the column's caption,
// kinds, colours, width, lookup, alignments and fmt onto it.
CControlItem* MergeColumn(CControlItem* target, const CControlItem* column);
void MergeUITableColumns(CControlItem* target, const UITableDef* uiTable);
// Sets a lookup into RZ_CONSTANT (code -> descr, filtered by type) and ORs flags into fmt.
void SetConstantLookup(CControlItem* column, const std::string& constantType, UINT flags);
// The same lookup in the short-alias form: table "CT", key "c", display "descr", filter "t".
void SetCTLookup(CControlItem* column, const std::string& type, UINT flags);
