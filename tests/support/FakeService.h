#pragma once
// A fake of the hosted service for tests: the HTTP test server on loopback answering with
// fixture data, and a checker that reads every request the way the service does (Base64
// "data" percent-decoded without turning "+" into a space, the MD5 "result" over the session
// id, the Base64 text and the account's password digest, the "jsessionid" cookie).

#include "tests/support/FakeAnswerDelay.h"
#include "tests/support/HttpTestServer.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class StoreStatements;

// One request as the service understood it.
struct FakeCall {
    std::string method;
    std::string path;
    std::string sessionId;                    // from "Cookie: jsessionid=", empty when none
    std::string dataBase64;                   // the "data" value, percent-decoded
    std::string result;                       // the "result" value
    std::string json;                         // the decoded parameter text
    std::map<std::string, std::string> query; // further query values, percent-decoded
    std::string fileBytes;                    // a file upload's file, byte for byte as it came
    bool signatureOk = false;
    std::string userName; // the account that signed it
};

// Ways a reply can fail, as the tests ask for them.
enum class FakeFault {
    Unauthorized,  // {"code":"401"}
    Silent,        // the server never answers
    CutConnection, // the connection closes in the middle of the reply
    Malformed,     // a body that is not JSON
    Truncated,     // JSON cut off before its end, sized as such
    Huge,          // a body beyond what the client accepts
    ServiceError,  // {"code":"500"}: the service could not do it
    GatewayPage,   // a proxy's HTML page with status 502 in place of the service's reply
    NoItems,       // {"code":"0"} and nothing else: success without the records it was about
};

class FakeService
{
  public:
    // storeFile: the file of the record store (the demo's); empty keeps it in memory.
    explicit FakeService(const std::string& storeFile = {});
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    [[nodiscard]] uint16_t Port() const { return m_server.Port(); }
    [[nodiscard]] HttpTestServer& Server() { return m_server; }

    // The account type the login of that account answers ("admin", "company", "custom"), as the
    // store's account records hold it (FakeServiceAdminAccounts.h).
    [[nodiscard]] std::string AccountType(const std::string& user) const;
    // The sample sign-in accounts of the fixture "accounts.json" as a demo's users are told them:
    // user name -> password (the store keeps only the digests, as the service does).
    [[nodiscard]] static std::map<std::string, std::string> SampleSignIns();
    // The session id the service hands out at a good login of the account; the requests of the
    // session are the account's, whichever other accounts share its password. The sample
    // account's is the one the tests that start from a session carry.
    [[nodiscard]] static std::string SessionId(const std::string& user = "demo")
    {
        return user == "demo" ? std::string("fake-session-7f3a") : "fake-session-7f3a-" + user;
    }

    // Queues the answer to the next request: the fixture of the path ("/api/login" reads
    // "api_login.json"), paged by offset and rows when it holds "items".
    void QueueFixture(const std::string& path, int offset = 0, int rows = 0);
    // Queues a JSON body as the next answer.
    void QueueJson(const std::string& json);
    void QueueFault(FakeFault fault);
    // The answer to every request that has no queued one.
    void SetDefaultJson(const std::string& json);

    // Every request received so far, read and checked as the service would.
    [[nodiscard]] std::vector<FakeCall> Calls() const;
    // How many requests came so far: what a wait for the next request polls (it reads none).
    [[nodiscard]] size_t CallCount() const;
    // Those of them sent to the path, in order.
    [[nodiscard]] std::vector<FakeCall> CallsTo(const std::string& path) const;
    // Reads one recorded request; the signature is checked against the accounts.
    [[nodiscard]] FakeCall Read(const HttpRecorded& request) const;

    // The text of a fixture file.
    [[nodiscard]] static std::string FixtureText(const std::string& name);

    // --- The service's stand-in: answers by path (FakeServiceRoutes.cpp) ---------------------
    // Every request without a queued answer is answered from the fixtures of its path: lists
    // paged by the request's "offset" and "rows", single records picked by "id", histories by
    // "type"; the login by its signature; waybill uploads are kept once per local id ("iseq").
    void ServeFixtures();
    // Later requests to the path fail so (times: how many, -1 all), after the first `skip`
    // have been answered; "/files/" names the export file downloads (Silent stalls half way,
    // Huge announces a length beyond any workbook, any other cuts the file half way). The service has done
    // the request's work first: a cut upload is kept, only its answer is lost.
    void FailPath(const std::string& path, FakeFault fault, int times = -1, int skip = 0);
    void ClearFailures();
    // An upload of the waybill with this number is refused with the message; an empty message
    // takes the refusal back.
    void RefuseWaybill(const std::string& number, const std::string& message);
    // The paths of the requests the service has no answer for (each answered 404), in order, each
    // once: a walkthrough fails when its program sent any.
    [[nodiscard]] std::vector<std::string> UnknownPaths() const;
    // Later requests to the path find a service without it (answered 404, as unknown).
    void WithdrawPath(const std::string& path);
    // Later requests to the path are worked at once, but their answers go out only with
    // ReleaseAnswers: a slow answer, which comes after those of the requests sent behind it.
    void HoldAnswers(const std::string& path);
    // The same for one request to the path alone, the next (or the next whose body `which`
    // picks): those after it are answered as they come, so its answer comes after theirs (a
    // slow answer a newer one to the path overtakes).
    void HoldNextAnswer(const std::string& path, std::function<bool(const std::string& body)> which = {});
    // The held answers go out; later ones are no longer held.
    void ReleaseAnswers();
    // The answer held longest of those HoldNextAnswer held goes out alone; the others stay held.
    // False when there is none.
    bool ReleaseOldestAnswer();
    // The answers HoldAnswers holds for the path go out, and later ones to it are no longer held;
    // the others stay held.
    void ReleaseAnswersTo(const std::string& path);
    // How many answers wait to go out now (ReleaseAnswers sends them all at once: where their
    // order matters, a test holds them one by one instead).
    [[nodiscard]] size_t HeldAnswerCount() const;
    // Whether answers to some path are held back now.
    [[nodiscard]] bool HoldsAnswers() const;
    // The numbers of the waybills the service has taken, in order, each once.
    [[nodiscard]] std::vector<std::string> TakenWaybills() const;
    // The waybill the service took last under this number, whole as it came (JSON of its fields
    // and goods lines); empty when it took none.
    [[nodiscard]] std::string TakenWaybill(const std::string& number) const;
    // Requests to the path are answered by the function (a test's own service data).
    void ServePath(const std::string& path, std::function<std::string(const CAPPParamItem& params)> answer);
    // The documents each write-off booked among the stored write-off records, as
    // "bill_id|fee_type" -> how many times.
    [[nodiscard]] std::map<std::string, int> WriteOffBookings() const;
    // The prints the service counted, as "path|id" (WMS orders "path|id|print_type") -> how many
    // times (FakeServicePrints.cpp).
    [[nodiscard]] std::map<std::string, int> PrintCounts() const;
    // A field of a print template the service keeps (empty when there is none), and the ids of
    // a kind's templates in a department, in order (FakeServiceTemplates.cpp).
    [[nodiscard]] std::string TemplateField(const std::string& id, const std::string& field);
    [[nodiscard]] std::vector<std::string> TemplateIds(const std::string& type,
                                                       const std::string& departmentId);
    // With de-duplication off every upload is kept as a waybill of its own, so a waybill sent
    // twice is there twice; the strict number query of "/api/queryRZSOrder" is then answered
    // from what was taken (FakeServiceUploads.cpp).
    void SetUploadDedup(bool on);
    // The JSON the service answers to a request, before any fault.
    [[nodiscard]] std::string Answer(const FakeCall& call);
    // Fields an answer's "items" must hold with these values; an empty value matches any.
    using FixtureFilter = std::vector<std::pair<std::string, std::string>>;
    // The answer of one fixture file: its "items" filtered by the fields, then paged.
    [[nodiscard]] static std::string PagedFixture(const std::string& name, int offset, int rows,
                                                  const FixtureFilter& filter = {});

  private:
    // A request taken apart, before its signature is checked, and the sizes it was read at.
    struct ReadRequest {
        FakeCall call;
        size_t headSize = 0;
        size_t bodySize = 0;
        bool taken = false;
    };
    struct Failure {
        FakeFault fault;
        int remaining;
        int skip;
    };
    [[nodiscard]] std::optional<HttpReply> Respond(const HttpRecorded& request);
    // A request's parts as the service reads them, its signature not yet checked.
    [[nodiscard]] static FakeCall Unsigned(const HttpRecorded& request);
    // Checks the signature against these accounts (each a sign-in account's record) and names
    // the account that signed.
    static void Sign(FakeCall& call, const std::vector<std::map<std::string, std::string>>& accounts);
    // Notes the path as unknown and gives the service's 404 answer.
    [[nodiscard]] std::string UnknownPathAnswer(const std::string& path);
    [[nodiscard]] std::optional<HttpReply> FileFault(std::optional<HttpReply> file);
    [[nodiscard]] std::string TakeUpload(const CAPPParamItem& params);
    // A write-off of the single write-off's documents: each item's fee written off on the stored
    // document and booked once; one refused item refuses the request (FakeServiceWriteOffs.cpp).
    [[nodiscard]] std::string BookWriteOff(const std::string& path, const CAPPParamItem& params);
    // The waybills taken under the strict number of the query; empty when the query is not
    // one of those or de-duplication is on.
    [[nodiscard]] std::string AnswerNumberQuery(const std::string& path, const CAPPParamItem& params) const;
    // A file sent to "/api/uploadfile", signed by an account as the file host checks it, for a
    // "number" or an "orderid" (with the "site_id" when sent); a refused waybill number gets its message
    // (FakeServiceUploads.cpp).
    [[nodiscard]] std::string AnswerFileUpload(const FakeCall& call) const;
    // Whether a waybill of that number is held, or the receipt of one.
    [[nodiscard]] bool HoldsWaybillNumbered(const std::string& number) const;
    [[nodiscard]] static std::string SwitchDepartment(const CAPPParamItem& params);
    // The login fixture with the account type of the account that signed in.
    [[nodiscard]] std::string LoginAnswer(const std::string& user) const;
    // The rights of the receipt, departure, arrival, damage and difference pages, added to the
    // login's "permission" (FakeServiceRights.cpp).
    static void AddPageRights(CAPPParamItem& data);
    // The 3PL project accounts ("demo3pl", and the staff account "project3pl"): the 3PL order,
    // settlement and transport pages with their verbs, without the T-order pages
    // (FakeServiceRights.cpp).
    static void AddThreePLRights(CAPPParamItem& data);
    // Whether the account's company is a 3PL company (its project data and its transports).
    [[nodiscard]] static bool ThreePLCompanyAccount(const std::string& user);
    // The per-goods drayage account ("demov1"): the v1 drayage model with the verbs of its goods
    // list (FakeServiceRights.cpp).
    static void AddDrayageV1Rights(CAPPParamItem& data);
    // The staff accounts ("counter", "dispatcher", "storekeeper", "fleetmgr", "finance",
    // "sysadmin", "tmsclerk", "project3pl", "pssclerk", "demo3pl", "demodirect", "demov1",
    // "demodispatch", "demoround", "zhangwei", and "demo", the counter clerk's): each keeps
    // of the sample rights only those of its own work (FakeServiceRights.cpp).
    static void KeepStaffRights(CAPPParamItem& data, const std::string& user);
    // Server exports: a list query with "rz_op_type" "to_excel" starts a long job; each
    // "/api/queryLongTime" poll of its tag moves it on by half, and the finished job's "file_url"
    // serves a workbook, under the request's "table_item" headings, of the rows the same query
    // lists (every page of them).
    [[nodiscard]] std::string StartExportJob(const FakeCall& call, const CAPPParamItem& params);
    [[nodiscard]] std::string PollExportJob(const std::string& tag);
    [[nodiscard]] std::optional<HttpReply> ServeExportFile(const std::string& head);
    // ---- list pages ----
    // The transport pages' own steps on the stored records (FakeServiceTmsPages.cpp): pickup,
    // direct delivery, freight, the 3PL transports' departure and arrival, and the refusal of the
    // other transport steps naming records their books do not hold; empty for other paths.
    [[nodiscard]] std::string TmsPageAction(const std::string& path, const CAPPParamItem& params);
    // The waybill-service pages' actions: damages and differences (FakeServiceWaybillOps.cpp);
    // empty for other paths.
    [[nodiscard]] std::string WaybillOpsAnswer(const std::string& path, const CAPPParamItem& params);
    // The master-data customer contracts and the contracts' oil-price ranges on the record store
    // (FakeServiceTariffs.cpp); empty for other paths.
    [[nodiscard]] std::string TariffAnswer(const std::string& path, const CAPPParamItem& params);
    // The T-order page's list, re-reads and actions and the T-order editor's saves and record
    // queries on the record store (FakeServiceTOrderChain.cpp), its expenses and quotations
    // (FakeServiceTOrders.cpp); empty for other requests.
    [[nodiscard]] std::string TOrderAnswer(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string TOrderExpenseAnswer(const std::string& path, const CAPPParamItem& params);
    // The goods-line list of the stored T orders (FakeServiceTOrderLists.cpp); empty for other requests.
    [[nodiscard]] std::string TOrderGoodsLineAnswer(const std::string& path, const CAPPParamItem& params);
    // The waybill summary, goods master records, transport exceptions, a waybill's expenses and
    // fee changes, the dedicated lines and the statements' waybill drill-down, on the record store
    // (FakeServiceWaybillSummary.cpp); empty for other requests.
    [[nodiscard]] std::string WaybillSummaryAnswer(const std::string& path, const CAPPParamItem& params);
    // The order interfaces on the record store and the blue pages (FakeServiceOrderInterfaces.cpp);
    // empty for other requests.
    [[nodiscard]] std::string OrderInterfacesAnswer(const std::string& path, const CAPPParamItem& params);
    // The T-order receipts, summary and income editor on the record store
    // (FakeServiceTOrderReceipts.cpp).
    [[nodiscard]] std::string TOrderReceiptsAnswer(const std::string& path, const CAPPParamItem& params);
    // The alarm list's cancel and the alarm settings' save (FakeServiceOrderAlarms.cpp); empty
    // for other requests.
    [[nodiscard]] static std::string OrderAlarmsAnswer(const std::string& path, const CAPPParamItem& params);
    // The waybill detail view's waybill (FakeServiceWaybillDetail.cpp); empty for other requests.
    [[nodiscard]] std::string WaybillDetailAnswer(const std::string& path, const CAPPParamItem& params);
    // The saves of quotations and policies, the insurer's trial and range deletions
    // (FakeServiceSupportDialogs.cpp); empty for other requests.
    [[nodiscard]] std::string SupportDialogAnswer(const std::string& path, const CAPPParamItem& params);
    // ---- end of list pages ----
    // The write-off pages' closings and deposit returns, steps of the stored records
    // (FakeServiceWriteOffs.cpp); empty when the path is not one of them.
    [[nodiscard]] std::string WriteOffAction(const std::string& path, const CAPPParamItem& params);
    // The write-off record pages' queries and invalidations, and the documents of the single
    // write-off (FakeServiceWriteOffs.cpp); empty when the request is not theirs.
    [[nodiscard]] std::string WriteOffRecordAnswer(const std::string& path, const CAPPParamItem& params);
    // A document the single write-off reads by id, with what was booked on it written off.
    [[nodiscard]] std::string WriteOffDocumentAnswer(const std::string& path, const CAPPParamItem& params);
    // The write-off list pages' queries, verifications, closings, fee closings and write-offs
    // of the documents the list ledger holds; empty when the request is not theirs.
    [[nodiscard]] std::string WriteOffListAnswer(const std::string& path, const CAPPParamItem& params);
    // The batch actions of the warehouse order lists (FakeServiceWmsPages.cpp); empty when the
    // path is not one of them.
    [[nodiscard]] std::string WmsPageAction(const FakeCall& call, const CAPPParamItem& params);
    // The grids inside the warehouse order editors (FakeServiceWmsGrids.cpp); empty when the
    // request is not theirs.
    [[nodiscard]] std::string WmsGridAnswer(const std::string& path, const CAPPParamItem& params);
    // The e-commerce orders: list and record queries, saves, invalidation, deletion, the twelve
    // workflow steps and the express numbers (FakeServiceEOrders.cpp).
    [[nodiscard]] std::string EOrderAnswer(const std::string& path, const CAPPParamItem& params);
    // The picking waves: built from e-commerce orders, listed, moved through their states,
    // invalidated and deleted, with their picking lines and zones (FakeServiceWaves.cpp).
    [[nodiscard]] std::string WaveAnswer(const std::string& path, const CAPPParamItem& params);
    // The putaway dialog's goods and location-stock look-ups on the stored goods and stock
    // (FakeServicePutaway.cpp).
    [[nodiscard]] std::string PutawayAnswer(const std::string& path, const CAPPParamItem& params);
    // The waybill management page's list and batch operations (FakeServiceWaybillPages.cpp);
    // empty when the request is not one of them.
    [[nodiscard]] std::string WaybillPageAnswer(const std::string& path, const CAPPParamItem& params);
    // The waybill editor's saves and record queries (FakeServiceWaybillEditor.cpp); empty when
    // the request is not the editor's.
    [[nodiscard]] std::string WaybillEditorAnswer(const std::string& path, const CAPPParamItem& params);
    // The warehouse order editors' rates and customer record (FakeServiceWmsEditors.cpp); empty
    // when the request is not theirs.
    [[nodiscard]] std::string WmsEditorAnswer(const std::string& path, const CAPPParamItem& params);
    // The warehouse orders' charges, expenses and fee links (FakeServiceWmsFees.cpp); empty when
    // the request is not theirs.
    [[nodiscard]] std::string WmsFeeAnswer(const std::string& path, const CAPPParamItem& params);
    // The dormant dialogs' requests (FakeServiceDormant.cpp); empty when the request is not theirs.
    [[nodiscard]] std::string DormantAnswer(const std::string& path, const CAPPParamItem& params);
    // Print counts, and the waybills of the batch-print sample by id (FakeServicePrints.cpp);
    // empty when the request is neither.
    [[nodiscard]] std::string PrintAnswer(const std::string& path, const CAPPParamItem& params);
    // The statement write-off (FakeServiceStatements.cpp): the stored statements of its tables
    // read by id, each write-off, close and reopen booked once; empty when the path is not its.
    [[nodiscard]] std::string StatementWriteOffAnswer(const std::string& path, const CAPPParamItem& params);
    // The statement editor's saves of a held statement: its lines, fee adjustments, deleted lines
    // and freight recalculation (FakeServiceStatementPages.cpp); empty for other paths.
    [[nodiscard]] std::string StatementEditAnswer(const std::string& path, const CAPPParamItem& params);

    // The dialogs that help with a waybill (FakeServiceWaybillServices.cpp): unsettled amounts
    // and history of a consignor and documents by number; empty when the request is not theirs.
    [[nodiscard]] std::string WaybillServicesAnswer(const std::string& path, const CAPPParamItem& params);

    // Tracking records of every order kind, and the documents the tracking views and the cargo
    // tracking window read (FakeServiceTracking.cpp); empty for other requests.
    [[nodiscard]] std::string TrackingAnswer(const std::string& path, const CAPPParamItem& params);
    // SMS templates, looked up by type and receiver and saved under "rz_sms_temp_update", and an
    // order's message refused without its page's right (FakeServiceSms.cpp).
    [[nodiscard]] std::string SmsAnswer(const std::string& path, const CAPPParamItem& params);

    // The print templates (FakeServiceTemplates.cpp); empty when the path is not theirs.
    [[nodiscard]] std::string TemplateAnswer(const std::string& path, const CAPPParamItem& params);
    // The import templates and the rows of Excel imports (FakeServiceImports.cpp); empty when
    // the request is neither.
    [[nodiscard]] std::string ImportAnswer(const std::string& path, const CAPPParamItem& params);
    // The stock views and the stock actions (FakeServiceStock.h); empty when the path is not theirs.
    [[nodiscard]] std::string StockAnswer(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string GoodsAnswer(const std::string& path, const CAPPParamItem& params);

  public:
    // The one set of books the routes keep their records in (FakeRecordStore.h).
    [[nodiscard]] FakeRecordStore& RecordStore() { return *m_records; }
    // The stored statements of every kind, by the program's table name (StoreStatements.h).
    [[nodiscard]] StoreStatements Statements();
    // The warehouse bills: list, creation, state actions, header saves and item rows, stored
    // with the other statements (FakeServiceWmsBills.cpp); empty when the request is not theirs.
    [[nodiscard]] std::string WmsBillAnswer(const std::string& path, const CAPPParamItem& params);
    // The customer bills: list, header saves, state actions, batch creation and the bill lines
    // that attach receivable charges, stored with the other statements (FakeServiceCustomerBills.cpp);
    // empty when the request is not theirs.
    [[nodiscard]] std::string CustomerBillAnswer(const std::string& path, const CAPPParamItem& params);
    // The finance side lists: warehouse reports, invoice receipts, the follow QR code.
    [[nodiscard]] std::string CustomerBillReportAnswer(const std::string& path, const CAPPParamItem& params);
    // The warehouse customer summary of freight receivable (FakeServiceDormantReports.cpp);
    // empty when the request is not its.
    [[nodiscard]] std::string DormantReportAnswer(const std::string& path, const CAPPParamItem& params);
    // The collected fees of the distribution centre's waybills and the other fees, listed,
    // closed, verified and invalidated (FakeServiceCollectedFees.cpp); empty when the request
    // is not theirs.
    [[nodiscard]] std::string CollectedFeesAnswer(const std::string& path, const CAPPParamItem& params);
    // The customers, their interface records and clean-up requests (FakeServiceMasterData.cpp);
    // empty when the request is not theirs.
    [[nodiscard]] std::string MasterDataAnswer(const std::string& path, const CAPPParamItem& params);
    // The carrier contracts and their items (FakeServiceMasterDataContracts.cpp); empty when the
    // request is not theirs.
    [[nodiscard]] std::string MasterContractAnswer(const std::string& path, const CAPPParamItem& params);
    // The projects, their service providers and accounts (FakeServiceMasterDataProjects.cpp);
    // empty when the request is not theirs.
    [[nodiscard]] std::string MasterProjectAnswer(const std::string& path, const CAPPParamItem& params);
    // The sample account's login no longer holds the right, and the calls it guards are
    // refused as the service refuses them.
    void WithholdRight(const std::string& right);
    [[nodiscard]] bool RightWithheld(const std::string& right) const;
    // Later logins hold the right as well, a right withheld before among them (FakeServicePss.cpp).
    void GrantRight(const std::string& right);
    // The right in this one sample account's login only.
    void GrantRightTo(const std::string& user, const std::string& right);
    // Later logins give the account this font-size setting (0, 1 or 2) instead of the sample's.
    void SetLoginFontSize(int setting);
    // Later logins give the company this business type ("IWD", "3PL") instead of the account's
    // own (none; "3PL" for the 3PL project accounts).
    void SetCompanyBusinessType(const std::string& type);
    class ImportRecords;
    // The import templates and the rows the imports received, on the record store.
    [[nodiscard]] ImportRecords& Imports();
    class LoadingYard;
    // The loading workbench's waybills, vehicles and documents (FakeServiceLoading.cpp).
    [[nodiscard]] LoadingYard& Loading();
    class OrderStatementBook;
    // The drayage statements by order with their orders and goods, and the warehouse
    // logistics-fee statements with their stock orders (FakeServiceDrayageStatements.cpp).
    [[nodiscard]] OrderStatementBook& OrderStatements();
    class PssBomBook;
    // The production bills of materials of the catalogue goods (FakeServicePssBom.cpp).
    [[nodiscard]] PssBomBook& PssBom();

  private:
    struct ExportJob {
        std::vector<std::pair<std::string, std::string>> columns; // name, heading (UTF-8)
        std::vector<std::map<std::string, std::string>> rows;     // by field name (UTF-8)
        int percent = 0;
    };

    // State of the stand-in; declared before the server so that the server (and its thread,
    // which reads this state) goes first.
    mutable std::mutex m_stateMutex;
    std::map<std::string, Failure> m_failures;
    std::map<std::string, std::function<std::string(const CAPPParamItem&)>> m_servedPaths;
    std::map<std::string, std::string> m_refused;
    std::vector<std::string> m_unknownPaths;
    std::set<std::string> m_withdrawnPaths;
    // The gate the answers to each held path wait at.
    std::map<std::string, std::shared_ptr<HttpGate>> m_heldAnswers;
    // The gates of the paths whose next answer alone is held, then of the answers they hold.
    struct HeldNext {
        std::shared_ptr<HttpGate> gate;
        std::function<bool(const std::string& body)> which;
    };
    std::map<std::string, HeldNext> m_heldNextAnswers;
    std::vector<std::shared_ptr<HttpGate>> m_heldOnce;
    // The answers waiting at each gate.
    std::map<const HttpGate*, size_t> m_waitingAt;
    std::vector<std::string> m_taken;
    bool m_uploadDedup = true;
    // Each taken waybill as it came, by number.
    std::map<std::string, std::string> m_takenWaybills;
    std::map<std::string, ExportJob> m_exportJobs;
    std::string m_loginFontSize;
    std::string m_companyBusinessType;
    // T-order expenses saved by the editor, by id, as JSON.
    std::shared_ptr<FakeRecordStore> m_records;
    std::shared_ptr<ImportRecords> m_imports;
    std::shared_ptr<LoadingYard> m_loadingYard;
    std::shared_ptr<OrderStatementBook> m_orderStatements;
    std::shared_ptr<PssBomBook> m_pssBom;
    // Calls() takes each request apart once.
    mutable std::mutex m_readMutex;
    mutable std::vector<ReadRequest> m_readRequests;
    // The slow mode's waits before each answer (off unless TAVO_FAKE_DELAY_MS is set).
    FakeAnswerDelay m_delay;

    HttpTestServer m_server;
};

// A JSON body as the service sends it.
[[nodiscard]] HttpReply FakeJsonReply(const std::string& json);
// The reply the fake sends for a fault.
[[nodiscard]] HttpReply FakeFaultReply(FakeFault fault);
