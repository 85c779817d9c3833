#pragma once
// The local store over "tavo.db": one object, one connection, one statement lock.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tavo/schema/registry/UITableCache.h"
#include "Tavo/store/SQLite.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

class CAPPParamItem;
class CControlItem;
class CSqlStatement;
class CSqlConditions;
class CSqlText;
struct SqlValue;

// A column of a result row: the child's name and type word ("" for untyped).
struct ResultColumn {
    const char* name;
    const char* type = "";
};

// What an online login leaves for the offline login: the session's account and organisation.
struct LocalAccount {
    CString userName;
    CString password; // as typed; only its salted slow hash is stored
    CString displayName;
    CString companyId;
    CString departmentId;
    CString companyCode;
    CString companyName;
    CString departmentName;
    CString departmentTitle;
};

class CLogisticsDB : public CSQLite, public CUITableCache
{
  public:
    CLogisticsDB();
    virtual ~CLogisticsDB();

    // Scope of the store's statements, set at every login.
    void SetCompanyId(const CString& companyId) { m_companyId = companyId; }
    void SetDepartmentId(const CString& departmentId) { m_departmentId = departmentId; }
    const CString& GetCompanyId() const { return m_companyId; }
    const CString& GetDepartmentId() const { return m_departmentId; }

    // Opens the file (UTF-8 path); what the store learnt of the previous file is forgotten.
    [[nodiscard]] bool Open(const char* utf8Path);

    // --- Statements and deletes -------------------------------------------------------------
    // Runs program text (no outside values) under the statement lock.
    [[nodiscard]] bool Execute(const char* sql);
    // Runs a statement with bound values under the statement lock; logs a failure.
    [[nodiscard]] bool Execute(const CSqlText& sql);
    // As Execute; the new row's rowid in decimal, or an empty text on failure.
    [[nodiscard]] CString ExecuteInsert(const CSqlText& sql);
    // Deletes the rows of a program-named table whose id equals the id: 0, or 500 on failure.
    [[nodiscard]] int DeleteById(const char* table, const CString& id);
    void DeleteDestStation(const CString& id, const CString& name);
    void DeleteGoodsName(const CString& id, const CString& name);
    void DeleteOriginStation(const CString& id, const CString& name);
    void DeletePackageName(const CString& id, const CString& name);
    void DeleteViaStation(const CString& id, const CString& name);
    void DeleteWarehouseName(const CString& id, const CString& name);
    // As the deletes above for a program-named history table; false when the statement failed.
    [[nodiscard]] bool DeleteHistoryRows(const char* table, const CString& id, const CString& name);
    void DeleteParamsSettings(const CString& companyId, const CString& departmentId, const CString& name);
    void DeletePrintTemplate(const CString& id);
    // Delete the row of that id; nothing without a positive id.
    void DeleteGoodsType(const CString& id);
    void DeleteWarehousePieceUnit(const CString& id);
    static CString ToText(const char* text);

    // --- Local schema ------------------------------------------------------------------------
    // Drops and creates the definition's table (RZ_SHIPPING_ORDER_GOODS_LIST for its _ALL
    // definition); false when the create failed.
    [[nodiscard]] bool BuildLocalTable(const CControlItem* definition, bool keyFlag);
    // Creates the indexes the store's own queries need on the definition's table, where the
    // definition has their columns; false when one could not be created.
    [[nodiscard]] bool CreateLocalIndexes(const CControlItem* definition);
    // Brings one table into line with its definition, keeping every row: -1 no definition,
    // 0 in line, 500 the table could not be read or rebuilt (it then stays as it was).
    int SyncLocalTable(const char* tableName, bool keyFlag);
    // The columns as the file declares them; false when the listing could not be read.
    bool GetTableInfo(const char* tableName, CAPPParamItem* result);
    // The start-up migration of every local table inside one exclusive transaction: 0, or the
    // first failure (the tables that failed stay as they were).
    int MigrateLocalTables();
    // 1 when the table exists in the file, 0 when it does not, -1 when that cannot be read.
    int TableExists(const std::string& tableName);
    // The CREATE statement of a definition, as the file declares the table.
    static std::string CreateTableStatement(const CControlItem* definition, bool keyFlag);

    // --- Local settings: readers -------------------------------------------------------------
    // The CONFIG value of that name; empty when absent or unreadable. Logs nothing.
    CString GetConfig(const CString& name);
    CString GetConfigParam(const CString& type, const CString& code, const CString& userName);
    CString GetParamContent(const CString& companyId, const CString& departmentId, const CString& code,
                            const CString& userName, const CString& value);
    CString GetTypedParamContent(const CString& type, const CString& code,
                                 const CString& userName = CString());
    // 0, or -1 when the statement cannot be prepared.
    int GetParamsSettings(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    // One setting's value, or empty text.
    CString GetParamsSettingValue(const CString& companyId, const CString& departmentId, const CString& name);
    CString GetUserConfig(const CString& userName, const CString& name);
    // True when at least one tab row was added.
    bool GetUserTabs(const CString& userName, CAPPParamItem* result);
    // Rows of a program-named table in the store's scope; 0 when missing or unreadable.
    int CountRows(const char* table);
    // Deletes the version rows of the cache tables that hold no rows, so that they are fetched
    // again.
    void ResetEmptyCacheVersions();
    int QueryVersionParams(const CString& companyId, const CString& departmentId, CAPPParamItem* result);

    // --- Local settings: writers (each replaces its row as one unit) ------------------------
    [[nodiscard]] bool SetConfig(const CString& name, const CString& value);
    [[nodiscard]] bool SetUserConfig(const CString& userName, const CString& name, const CString& value);
    [[nodiscard]] bool SetConfigParam(const CString& companyId, const CString& departmentId,
                                      const CString& type, const CString& code, const CString& userName,
                                      const CString& content, const CString& version, const char* value);
    [[nodiscard]] bool SetParamsSetting(const CString& companyId, const CString& departmentId,
                                        const CString& name, const CString& value);
    static CString CopyText(const char* text) { return ToText(text); }

    // --- Definition-driven rows --------------------------------------------------------------
    // The statement value of a typed node (bound, never pasted). With borrowText the value's
    // text is bound from the node itself, which must outlive the statement's run.
    static SqlValue FormatValue(const CAPPParamItem* node, bool borrowText = false);
    // Inserts the node's children that are columns of the table's local definition; sets the
    // node's "id" to the row's id. 0 (also when nothing matched), 423 no definition, -1 failed.
    int InsertLocalRow(const char* table, CAPPParamItem* node);
    // Adds "items" with every defined column of the matching rows: 0, or 500 unreadable.
    int QueryLocalRows(const char* table, CAPPParamItem* reply, const char* keyColumn,
                       const CString& keyValue);
    // Updates the rows whose key column (id when empty) equals the key value from the record's
    // defined columns: 0 (also when nothing matched), 423 no definition, -1 failed.
    int UpdateRow(const char* table, CAPPParamItem* record, const char* keyColumn, const CString& keyValue);
    // The connection's last inserted rowid, 0 when none.
    long long GetLastInsertId();
    // Inserts a record named after its local table with its detail tables; the record's "id"
    // keeps a given id or takes the new row's. 0, or -1 refused or failed.
    int InsertRecord(CAPPParamItem* record);
    int InsertRecordKeepId(CAPPParamItem* record);

    // --- Offline waybills ----------------------------------------------------------------------
    // Stores a new offline waybill with its fee, receipt and goods rows and its histories as
    // one unit: 0, 423, -1, 438 (no id), 500 (the unit could not begin or commit).
    int SaveLocalShippingOrder(CAPPParamItem* waybill);
    // Stores a later save of a stored waybill as one unit: 0, 438, 500, 423 or -1.
    int UpdateLocalShippingOrder(CAPPParamItem* waybill);
    // Lists offline waybills in the service's reply shape: 0, or 500.
    int QueryLocalShippingOrders(CAPPParamItem* request, CAPPParamItem* reply);
    // Adds the waybill's goods lines under "RZ_SHIPPING_ORDER_GOODS_LIST": 0, or 500 unreadable.
    int AttachLocalGoodsLists(const CString& waybillId, CAPPParamItem* waybill);
    // Marks a waybill the service has taken, durably: true when the mark is on disk.
    [[nodiscard]] bool MarkLocalShippingOrderUploaded(const CString& waybillId);
    // The page clause of a list request ("offset", "rows"; 2000 rows by default); adds "offset"
    // to the reply. False when either is not a number.
    bool BuildLimitClause(const CAPPParamItem* request, CAPPParamItem* reply, CSqlText& clause);
    // How many waybills the count statement matches: kept from the last count while the file is
    // unchanged, else counted when countNow, else -1 (also when the count cannot be read).
    long long MatchingWaybills(const CSqlText& count, bool countNow);
    // The waybills the conditions (on the tally's keys alone, under the alias "s.") match, read
    // from the counts the file keeps; -1 when the file keeps none.
    long long TalliedWaybills(const CSqlConditions& where);
    // Makes the waybill table's tally and the triggers that keep it, from its rows, when the
    // file lacks them; other tables pass. False when it could not be made.
    [[nodiscard]] bool KeepWaybillTally(const CControlItem* definition);
    // What the file holds, as far as a kept count goes: equal stamps, unchanged rows.
    struct ContentStamp {
        long long changes = -1;
        long long version = -1;
        long long schema = -1;
        bool operator==(const ContentStamp&) const = default;
    };
    // The date range conditions of a list request; false when "time_type" names no waybill
    // column.
    bool BuildTimeRangeFilter(const char* defaultColumn, const char* prefix, const CAPPParamItem* request,
                              CSqlConditions& where);

    // --- Print templates and printer bindings ------------------------------------------------
    bool QueryPrintTemplates(const CString& companyId, const CString& departmentId, const CString& type,
                             const CString& name, CAPPParamItem* result, BOOL unused, BOOL onlyUsed);
    // Templates of the company in any of the departments (nodes with an "id" child); all of the
    // company's when the list is empty or absent.
    bool QueryPrintTemplatesOfDepartments(const CString& companyId, const CAPPParamItem* departments,
                                          CAPPParamItem* result);
    void GetPrintTemplate(const CString& type, const CString& name, CAPPParamItem* result);
    CString GetPrintTemplateContent(const CString& templateId);
    [[nodiscard]] bool SavePrintTemplate(const CAPPParamItem* printTemplate);
    int ResetOtherTemplatesUsed(const CString& type, const CString& keepId);
    void GetSetupPrinter(const CString& departmentId, const CString& type, const CString& templateId,
                         const CString& printerName, CAPPParamItem* result);
    void QuerySetupPrinters(const CString& departmentId, const CString& type, const CString& templateId,
                            const CString& printerName, CAPPParamItem* result);
    // The printer bound to the template: 0 (printer left as it was when none), or -1 unreadable.
    int GetLocalPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                        const CString& templateId, CString& printer);
    // Replace one binding as a unit: 0, or -1 (the old binding then stays).
    int SetLocalPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                        const CString& templateId, const CString& printer);
    int SaveSetupPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                         const CString& templateId, const CString& printerName, const CString& vertical,
                         const CString& horizontal);
    int GetWarehouseNames(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    // The store department's warehouses; 0, or -1 (logged, result untouched) on a failed prepare.
    int LoadWarehouses(CAPPParamItem* result);
    // Warehouse layout rows: fee items, locations and location types. Nothing in the program
    // creates these tables; each returns 0, or -1 (logged, result untouched) without them.
    int GetWarehouseFeeItems(CAPPParamItem* result);
    int GetWarehouseLocations(CAPPParamItem* result);
    int GetWarehouseLocationTypes(CAPPParamItem* result);

    // --- Master-data caches --------------------------------------------------------------------
    void QueryConstants(const CString& type, const CString& code, CAPPParamItem* result);
    void LoadAllConstants(CAPPParamItem* result);
    void QueryOptions(const CString& type, const CString& code, CAPPParamItem* result);
    int QueryRegions(const CString& pid, const CString& level, BOOL withCityCode, CAPPParamItem* result);
    int LoadVehicleTypes(CAPPParamItem* result);
    // Departments of the store's company: permanent ones only when asked, of one type when given.
    int LoadDepartments(CAPPParamItem* result, const CString& departmentType, BOOL permanentOnly);
    // Employees of the store's department.
    int LoadEmployees(CAPPParamItem* result);
    // Cached cities: groups of a kind ("province", "city", "county"; anything else reads all
    // rows), or the cities whose name of that kind contains the text.
    void LoadCityGroups(const CString& kind, const CString& code, CAPPParamItem* result);
    void SearchCities(const CString& kind, const CString& text, CAPPParamItem* result);
    // Cached departure stations, destinations and item classes of the store's scope.
    int LoadDepartures(CAPPParamItem* result);
    int LoadDestinations(CAPPParamItem* result);
    int LoadItemClasses(CAPPParamItem* result);
    // Cached unloading places of a department, by name.
    int LoadDestAddresses(const CString& departmentId, CAPPParamItem* result);
    // Cached account sets of the store's department, of one state when given.
    void LoadAccountSets(const CString& state, CAPPParamItem* result);
    // Cached cities of the company's points, of one department and one city name when given.
    int LoadPointCities(const CString& departmentId, const CString& cityName, CAPPParamItem* result);
    // Cached vehicles of a company's department.
    void LoadVehicles(const CString& companyId, const CString& departmentId, CAPPParamItem* result);

    // --- Local accounts ------------------------------------------------------------------------
    // Replaces the user's ACCOUNT_INFO row after an online login (an older row is upgraded to the
    // salted hash this way); true when the new row is stored.
    [[nodiscard]] bool SaveAccount(const LocalAccount& account);
    // The accounts of that exact user name, or all, most recent login first, when empty.
    void GetAccountInfos(const CString& userName, CAPPParamItem* result);
    // Whether the typed password matches a stored verifier: the salted slow hash, or the MD5
    // digest an older program stored.
    static bool VerifyAccountPassword(const CString& stored, const CString& typed);
    // A salted slow hash of the password (libsodium's password hashing); false when it cannot
    // be made.
    [[nodiscard]] static bool MakePasswordVerifier(const CString& password, std::string& verifier);
    // What making a verifier costs: its passes over the memory and the memory's size. A verifier
    // records the cost it was made with, so it is checked whatever the cost is now. The program
    // keeps the interactive cost; a test run that logs in a thousand times takes the least one,
    // which would otherwise be a third of its processor time.
    struct PasswordHashCost {
        unsigned long long passes;
        size_t memory;
    };
    static void SetPasswordHashCost(PasswordHashCost cost);
    [[nodiscard]] static PasswordHashCost LeastPasswordHashCost();

    // --- Name histories and address book -----------------------------------------------------
    int QueryConsignorNames(const CAPPParamItem* request, CAPPParamItem* result);
    // The remembered addresses and phones of a consignor contact, by name.
    void QueryAutoContactAddresses(const CString& contactId, CAPPParamItem* result);
    void QueryAutoContactPhones(const CString& contactId, CAPPParamItem* result);
    int QueryConsignorContacts(const CAPPParamItem* request, CAPPParamItem* result);
    int QueryConsigneeNames(const CAPPParamItem* request, CAPPParamItem* result);
    int QueryConsigneeContacts(const CAPPParamItem* request, CAPPParamItem* result);
    int QueryConsigneeNamesOfConsignor(const CString& consignorId, CAPPParamItem* result);
    int QueryGoodsNames(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    int QueryPackageNames(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    int QueryWarehouseNames(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    void QueryRemarkHistory(const CString& remarkType, CAPPParamItem* result);
    // The point the service synchronisation of a history table resumes from: "id" and
    // "update_time" as the service last sent them; nothing before the first page arrived.
    void GetLatestHistoryTime(const CString& table, const CString& companyId, const CString& departmentId,
                              CAPPParamItem* result);
    // Records that point after storing a page of the service's rows; true on success.
    bool SetHistorySyncCursor(const CString& table, const CString& companyId, const CString& departmentId,
                              const CString& id, const CString& updateTime);
    // The "id" and "update_time" of the address-book table's row changed last, within the
    // company and department (each only when a positive number; child rows by their consignor
    // name's); nothing when the table is empty or not an address-book table, or unreadable.
    void GetLatestUpdateTime(const CString& table, const CString& companyId, const CString& departmentId,
                             CAPPParamItem* result);
    // Remembers a name of a history table for a company and department: 0, or -1.
    int SaveNameHistory(const char* table, const CString& companyId, const CString& departmentId,
                        const CString& name, const CString& updateTime);
    int SaveOriginStationHistory(const CString& companyId, const CString& departmentId, const CString& name,
                                 const CString& updateTime);
    int SaveDestStationHistory(const CString& companyId, const CString& departmentId, const CString& name,
                               const CString& updateTime);
    int SaveViaStationHistory(const CString& companyId, const CString& departmentId, const CString& name,
                              const CString& updateTime);
    int SaveGoodsNameHistory(const CString& companyId, const CString& departmentId, const CString& name,
                             const CString& updateTime);
    int SavePackageNameHistory(const CString& companyId, const CString& departmentId, const CString& name,
                               const CString& updateTime);
    int SaveWarehouseNameHistory(const CString& companyId, const CString& departmentId, const CString& name,
                                 const CString& updateTime);
    // Files the consignor of a waybill record (writing its "customer_id" back): 0, 400, or the
    // failed step's result.
    int SaveConsignor(CAPPParamItem* record);
    int SaveConsignee(CAPPParamItem* record);
    int SaveAddressBook(CAPPParamItem* record);

    // --- Query trees ---------------------------------------------------------------------------
    // One SELECT from a query tree whose every name is a local table, an alias or a defined
    // column and whose words come from fixed lists: 0, -1 unreadable, -2 malformed or refused,
    // -4 joins nested five deep.
    int Select(const CAPPParamItem* query, CAPPParamItem* result);
    // Select for every child of type "table", each into a child of the result of that name: 0,
    // or the first failure.
    int SelectTables(const CAPPParamItem* request, CAPPParamItem* result);
    // Whether a row of the table has the value in the column (both names from the definitions).
    bool RowExists(const char* table, const char* column, const CString& value);
    // Removes the date and time range keys of a list query.
    static void RemoveTimeRangeKeys(CAPPParamItem* node);

    // --- Generic record save -------------------------------------------------------------------
    // "column = value" conditions joined by the tree's "opt" words; false when a column is not
    // one of the table's or a word is not a connector.
    static bool BuildConditions(const CAPPParamItem* node, const CControlItem* definition,
                                CSqlText& conditions);
    // Runs the insert, update and delete operations of one table node and its detail tables:
    // 0, -1 delete without condition or refused names, -2 update or delete failed, -3 update
    // without id, -4 insert failed, or a detail table's result.
    int SaveTable(const CString& referenceColumn, const CString& referenceValue, CAPPParamItem* tableNode);
    // Every table node of the request as one unit: 0, -1 when the unit could not begin or
    // commit, or the first failure (everything then rolled back).
    int SaveTables(CAPPParamItem* request);
    // A main record's update with its child-table rows as one unit: 0, -1 failed, -2 incomplete.
    int SaveRecordTree(CAPPParamItem* tree);
    // Runs the first statement; when absent or failed, the second. False only when the second
    // ran and failed.
    bool ExecWithFallback(const char* first, const char* second);

    // --- Layout cache --------------------------------------------------------------------------
    // Each replaces one layout (or its columns) as one unit; false leaves the old rows.
    bool ReplaceUITable(const CAPPParamItem* layout);
    bool ReplaceUITableItems(const CString& layoutId, const CAPPParamItem* columns);
    bool ReplaceUITableUser(const CAPPParamItem* layout);
    bool ReplaceUITableUserItems(const CString& layoutId, const CAPPParamItem* columns);
    void DeleteUITable(const CString& layoutId);
    void DeleteUITableUser(const CString& layoutId);
    void DeleteUITableUsers(const CString& companyId, const CString& code, const CString& userName);
    bool GetUITable(const CString& companyId, const CString& code, const CString& userName,
                    CAPPParamItem* result) override;
    bool GetUITableItems(const CString& layoutId, CAPPParamItem* result) override;
    bool GetUITableUser(const CString& companyId, const CString& code, const CString& userName,
                        CAPPParamItem* result);
    // The columns of a user's layout, at most a list's worth. With `known`, a column whose code it
    // refuses is not read and counts for nothing: unless it is a group (another column's parent),
    // a layout of thousands of codes the list has not kept would otherwise hide the ones it has.
    bool GetUITableUserItems(const CString& layoutId, CAPPParamItem* result,
                             const std::function<bool(const std::string& code)>& known = nullptr);

    // Appends one "item" with a child per column; a NULL column gives no child unless
    // nullAsEmpty, when it gives an empty one.
    static CAPPParamItem* AppendRow(CAPPParamItem* result, const CSqlStatement& row,
                                    std::initializer_list<ResultColumn> columns, bool nullAsEmpty = false);
    // Reads rows with AppendRow; false when the statement could not be prepared.
    bool ReadItems(const CSqlText& sql, CAPPParamItem* result, std::initializer_list<ResultColumn> columns,
                   bool nullAsEmpty = false);

    // Reader of the common shape: takes the lock, prepares, calls onRow per row. False when the
    // statement could not be prepared, which is logged.
    bool ReadRows(const CSqlText& sql, const std::function<void(CSqlStatement&)>& onRow);

    // --- Customer and consignee address books -------------------------------------------------
    // The program creates none of these tables; on a file without them each statement's failure
    // is logged and the empty result given. Keys travel as decimal text.
    bool HasConsigneeContact(const CString& consigneeId, const CString& name, const CString& phone,
                             const CString& address);
    bool HasCustomAddressRow(const CString& customId, const CString& name);
    bool HasCustomContact(const CString& customId, const CString& name, const CString& phone,
                          const CString& address);
    bool HasCustomPhoneRow(const CString& customId, const CString& name);
    bool HasCustomSite(const CString& customId, const CString& siteName);
    bool HasConsigneeAddress(const CString& customId, const CString& name, const CString& py);
    bool HasConsigneePhone(const CString& consigneeId, const CString& name);
    // A row whose name holds the name, or whose py begins with the py (when given).
    bool MatchCustomAddress(const CString& customId, const CString& name, const CString& py);
    bool HasCustomPhone(const CString& customId, const CString& name);
    // Empties both books, sites included, and their CONFIG_PARAMS rows of the store's scope as
    // one unit (a book the file lacks is passed over), then compacts the file.
    void ClearAddressBooks();
    // The customer with its sub-book rows, all or nothing.
    void DeleteCustom(const CString& customId);
    // Reads the matching sites and hands nothing back: always 0.
    int LookupCustomSite(const CString& customId, const CString& siteName);
    int QueryConsigneeAddresses(const CString& consigneeId, CAPPParamItem* result);
    int QueryConsigneePhones(const CString& consigneeId, CAPPParamItem* result);
    int QueryCustomAddresses(const CString& customId, CAPPParamItem* result);
    int QueryCustomPhones(const CString& customId, CAPPParamItem* result);
    int QueryCustomSites(const CString& customId, CAPPParamItem* result);
    int QueryCustomSiteByName(const CString& customId, const CString& siteName, CAPPParamItem* result);
    int QueryAllCustomSites(const CString& companyId, const CString& departmentId, CAPPParamItem* result);
    int QueryCustomContacts(const CString& companyId, const CString& departmentId, const CString& customId,
                            CAPPParamItem* result);
    int QueryCustomContactsByName(const CString& customName, CAPPParamItem* result);
    int QueryCustomContact(const CString& customId, const CString& contactName, CAPPParamItem* result);
    // The rows of one sub-book (CUSTOM_ADDRESS, CUSTOM_CONTACT, CUSTOM_PHONE, CUSTOM_SITE or
    // CUSTOM_CUSTOM) in that scope: the number of row nodes added.
    int QueryCustomBookRows(const CString& companyId, const CString& departmentId, const CString& table,
                            CAPPParamItem* result);
    void QueryConsigneesOfCustom(const CString& customId, CAPPParamItem* result);
    void QueryLinkedConsignees(const CString& customId, CAPPParamItem* result);
    int FindConsignorsByName(const CString& companyId, const CString& departmentId, const CString& name,
                             CAPPParamItem* result);
    // Customers of a sub-book (CUSTOM_CONTACT, CUSTOM_PHONE or CUSTOM_ADDRESS) entry or own
    // column matching the keyword, or whose entry's py begins with the py.
    int SearchCustoms(CAPPParamItem* result, const CString& companyId, const CString& departmentId,
                      const CString& customType, const CString& table, const CString& keyword,
                      const CString& py);
    // Warehouse customers of the store's scope by name part and/or positive id; a file without
    // the table is noticed once and then not asked again.
    int QueryWmsCustomers(const CString& name, const CString& id, CAPPParamItem* result);

    // --- Message boxes -------------------------------------------------------------------------
    // The user name the message readers are scoped to.
    void SetUserName(const CString& userName) { m_userName = userName; }
    // One page of the user's messages (newest first) or of the system announcements (oldest
    // first), then a "rows" child: 0, or -1 when the statement cannot be prepared.
    int QueryMessages(const CString& id, bool unreadOnly, int offset, int count, CAPPParamItem* result);
    int QuerySystemMessages(const CString& id, bool unreadOnly, int offset, int count, CAPPParamItem* result);

    CLock& GetLock() { return m_lock; }

  protected:
    // The hundred names of a name-history table (a fixed table name) used last in the
    // company's department.
    int QueryLatestNames(const char* table, const CString& companyId, const CString& departmentId,
                         CAPPParamItem* result);
    // Runs a bound statement; the caller holds the statement lock.
    bool RunStatement(const CSqlText& sql);
    // Runs the site's statement with the values bound to its parameters; the caller holds the
    // statement lock.
    bool RunStatement(CStatementSite& site, std::span<const SqlValue> values);
    // CountRows for a caller that holds the statement lock.
    int CountRowsHeld(const char* table);
    void DeleteByValidId(const char* table, const CString& id);
    // Deletes the identity's rows and inserts the new row as one unit; true when it stuck.
    bool ReplaceRow(const CSqlText& deleteSql, const CSqlText& insertSql);
    bool ReplaceLayout(const char* table, const CAPPParamItem* layout, const CSqlText& sameCode,
                       const char* itemTable, const char* itemKey, const CSqlText& insert);
    bool ReplaceLayoutItems(const char* itemTable, const char* itemKey, const char* layoutTable,
                            const CString& layoutId, const CAPPParamItem* columns);
    void DeleteLayout(const char* table, const char* itemTable, const char* itemKey, const CString& layoutId);
    // Inserts the values under the lock and returns the row's id column (or rowid without one),
    // giving a row without an id the next free one; empty on failure.
    CString InsertAndGetId(const std::string& storedTable, bool hasIdColumn, bool idGiven, CSqlText columns,
                           CSqlText values);
    // The id of the row just inserted: its rowid, or with readId its id column, given a row
    // without one the next free id; empty on failure. The caller holds the statement lock.
    CString InsertedId(const std::string& storedTable, bool readId, bool idGiven);
    // The insert of a local row of those columns, in that order. The caller holds the lock.
    CStatementSite& InsertSiteOf(const std::string& storedTable,
                                 const std::vector<const CControlItem*>& written);
    int InsertRecordTree(CAPPParamItem* record, bool keepId);
    bool DeleteNameRows(const char* table, const CString& id, const CString& name);

    // Whether a table's id column is its rowid (the offline tables' own key), by stored name.
    bool IdIsRowKey(const std::string& storedTable);

    std::unordered_map<std::string, bool> m_idIsRowKey;
    // The statements that remember a name in one history table, composed on its first save.
    struct NameHistorySites {
        explicit NameHistorySites(const char* table);
        std::string table;
        CStatementSite remove;
        CStatementSite insert;
    };
    // The sites of a history table; null when the name is no plain identifier. The caller holds
    // the statement lock.
    NameHistorySites* NameHistorySitesOf(const char* table);
    std::vector<std::unique_ptr<NameHistorySites>> m_nameHistorySites;
    // The insert of a local table's rows, with the names of its columns.
    struct InsertSite {
        InsertSite(const std::string& storedTable, const std::vector<const CControlItem*>& written);
        std::vector<std::string> names;
        CStatementSite site;
    };
    // The last insert shape of each stored table.
    std::unordered_map<std::string, std::unique_ptr<InsertSite>> m_insertSites;
    // The columns the fields of one shape of node go to, by definition: rows of a table mostly
    // come with the same fields in the same order, so each field's column is looked up once per
    // shape. Kept while the definition's name index is unchanged (its stamp).
    struct FieldPlan {
        unsigned long long stamp = 0;
        std::vector<std::string> fields;          // the node's field names, in order
        std::vector<const CControlItem*> columns; // each field's indexed column; null: none, or a repeat
        const CControlItem* idColumn = nullptr;
    };
    // Plans the node's fields anew unless the plan already holds for them; true when it did.
    // The definition has a name index.
    static bool PlanFields(FieldPlan& plan, const CControlItem* definition, const CAPPParamItem& node);
    struct InsertPlan : FieldPlan {
        // The insert of the columns the plan's rows last wrote, and those columns: while the
        // plan holds, a row writes the same columns, found again without comparing names.
        std::unique_ptr<InsertSite> site;
        std::vector<const CControlItem*> siteColumns;
    };
    // The plan for the node's fields; the definition has a name index. The caller holds the lock.
    InsertPlan& InsertPlanOf(const CControlItem* definition, const CAPPParamItem& node);
    // The insert of the written columns for a row of the plan's shape. The caller holds the lock.
    CStatementSite& PlannedInsertSite(InsertPlan& plan, const std::string& storedTable,
                                      const std::vector<const CControlItem*>& written);
    struct UpdatePlan : FieldPlan {
        // The update of the columns the plan's rows last wrote by that key column, as for inserts.
        std::unique_ptr<CStatementSite> site;
        std::vector<const CControlItem*> siteColumns;
        std::string siteKey;
    };
    // The plan for the node's fields; the definition has a name index. The caller holds the lock.
    UpdatePlan& UpdatePlanOf(const CControlItem* definition, const CAPPParamItem& node);
    std::unordered_map<const CControlItem*, UpdatePlan> m_updatePlans;
    std::unordered_map<const CControlItem*, InsertPlan> m_insertPlans;
    CString m_userName;
    CString m_companyId;
    CString m_departmentId;
    CLock m_lock;
    unsigned int m_defaultRowLimit = 1000;
    // The number of local waybills the last list matched, kept while the file stays unchanged, so
    // that paging through a list counts its rows once.
    struct KeptCount {
        std::string query; // the count statement with its values
        ContentStamp stamp;
        long long rows = 0;
    };
    KeptCount m_waybillCount;
    // The columns and values of the row being inserted or updated, kept between rows so that a
    // bulk write does not allocate them for each (used under the lock).
    std::vector<const CControlItem*> m_rowColumns;
    std::vector<SqlValue> m_rowValues;
    // Whether the open file's waybill tally is made and kept by its triggers.
    bool m_waybillTally = false;
    // Whether the open file holds WMS_CUSTOMER: -1 not yet asked, 0 no, 1 yes.
    int m_wmsCustomerTable = -1;
};

// The one local store of the process.
extern CLogisticsDB theLogisticsDB;

// SyncLocalTable on theLogisticsDB, for the callers outside the store.
int SyncLocalTable(const char* tableName, BOOL keyFlag);
