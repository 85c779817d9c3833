// The fake service as a stand-in: every path answered by one of its books on the record store,
// paged the way the service pages; logins checked by signature; waybill uploads kept; a path none
// of them answers is 404.
#include "tests/support/FakeLoadingYard.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceAccountingItems.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/support/FakeServiceAdminStaff.h"
#include "tests/support/FakeServiceBoardNotes.h"
#include "tests/support/FakeServiceBusinessRules.h"
#include "tests/support/FakeServiceCashChain.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceCitiesLeaveSms.h"
#include "tests/support/FakeServiceClaimChain.h"
#include "tests/support/FakeServiceClaims.h"
#include "tests/support/FakeServiceContracts.h"
#include "tests/support/FakeServiceCoreSync.h"
#include "tests/support/FakeServiceCustomerOrders.h"
#include "tests/support/FakeServiceDistributionCentre.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceDrayageStatements.h"
#include "tests/support/FakeServiceEquipment.h"
#include "tests/support/FakeServiceFeeSetup.h"
#include "tests/support/FakeServiceFeeShares.h"
#include "tests/support/FakeServiceFinanceLookups.h"
#include "tests/support/FakeServiceFleet.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceFleetList.h"
#include "tests/support/FakeServiceFrontWarehouses.h"
#include "tests/support/FakeServiceGoodsPicker.h"
#include "tests/support/FakeServiceInsurance.h"
#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeServiceJournals.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceOrderTaskChain.h"
#include "tests/support/FakeServicePayables.h"
#include "tests/support/FakeServicePrintDefaults.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssBom.h"
#include "tests/support/FakeServiceQuotationSaves.h"
#include "tests/support/FakeServiceRates.h"
#include "tests/support/FakeServiceReferenceLookups.h"
#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/FakeServiceRentals.h"
#include "tests/support/FakeServiceReports.h"
#include "tests/support/FakeServiceSampleLists.h"
#include "tests/support/FakeServiceSettings.h"
#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/FakeServiceSorting.h"
#include "tests/support/FakeServiceStaffOptions.h"
#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/FakeServiceStatementDrillDowns.h"
#include "tests/support/FakeServiceStatementOrders.h"
#include "tests/support/FakeServiceStockOrders.h"
#include "tests/support/FakeServiceStockTransfers.h"
#include "tests/support/FakeServiceStoredActions.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceThreePL.h"
#include "tests/support/FakeServiceThreePl2.h"
#include "tests/support/FakeServiceTransfers.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeServiceTransportLists.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/support/FakeServiceVehicles.h"
#include "tests/support/FakeServiceWaybillChain.h"
#include "tests/support/FakeServiceWaybillMoneyChain.h"
#include "tests/support/FakeServiceWmsPlaces.h"
#include "tests/support/FakeServiceWmsReports.h"
#include "tests/support/FakeServiceWmsTasks.h"
#include "tests/support/StoreChangeLog.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr const char* kUnauthorized = R"({"code":"401","msg":"user or password wrong"})";
constexpr const char* kUnknownPath = R"({"code":"404","msg":"接口不存在"})";

// The deliberately bare paths: the service answers them with its code alone, the program reads
// nothing else from the answer, and they change nothing the stand-in keeps. Every other path the
// stand-in's books do not answer is answered 404.
constexpr const char* kBarePaths[] = {
    // A long export cancelled: the export jobs are no records of the store, and a cancelled job's
    // file is never asked for again.
    "/api/cancelLongTime",
    // 派单请求 names only the department: which orders the service hands to its carriers is its own
    // choice, no field of a stored T order or order task records it, and the page reads nothing
    // back from the answer (the orders it hands on come back as the carriers' order tasks).
    "/api/v1/OrderTask/distribution",
};

bool IsBarePath(const std::string& path)
{
    for (const char* bare : kBarePaths)
        if (path == bare)
            return true;
    return false;
}

// The lists answered empty by design: a kind of remembered input the stand-in keeps no table of
// (nobody has entered one); a customer's earlier orders, which no book keeps; and a centre's
// waybill asked for in a way the centre's lists do not answer (without the lists' query type):
// an empty answer leaves the row as the step's own answer left it.
bool IsEmptyByDesign(const std::string& path)
{
    return path == "/api/queryHistory" || path == "/api/queryCustomerHistory" || path == "/api/queryDCSOrder";
}

} // namespace

void FakeService::ServeFixtures()
{
    m_server.SetResponder([this](const HttpRecorded& request) { return Respond(request); });
}

void FakeService::FailPath(const std::string& path, FakeFault fault, int times, int skip)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_failures[path] = Failure{fault, times, skip};
}

void FakeService::ServePath(const std::string& path,
                            std::function<std::string(const CAPPParamItem& params)> answer)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_servedPaths[path] = std::move(answer);
}

void FakeService::ClearFailures()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_failures.clear();
}

void FakeService::RefuseWaybill(const std::string& number, const std::string& message)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (message.empty())
        m_refused.erase(number);
    else
        m_refused[number] = message;
}

std::vector<std::string> FakeService::UnknownPaths() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_unknownPaths;
}

void FakeService::WithdrawPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_withdrawnPaths.insert(path);
}

void FakeService::HoldAnswers(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_heldAnswers.emplace(path, std::make_shared<HttpGate>());
}

void FakeService::HoldNextAnswer(const std::string& path, std::function<bool(const std::string& body)> which)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_heldNextAnswers[path] = HeldNext{std::make_shared<HttpGate>(), std::move(which)};
}

void FakeService::ReleaseAnswers()
{
    std::map<std::string, std::shared_ptr<HttpGate>> released;
    std::vector<std::shared_ptr<HttpGate>> once;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        released.swap(m_heldAnswers);
        once.swap(m_heldOnce);
        m_heldNextAnswers.clear();
        m_waitingAt.clear();
    }
    for (const auto& [path, gate] : released)
        gate->Open();
    for (const auto& gate : once)
        gate->Open();
}

bool FakeService::ReleaseOldestAnswer()
{
    std::shared_ptr<HttpGate> gate;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_heldOnce.empty())
            return false;
        gate = m_heldOnce.front();
        m_heldOnce.erase(m_heldOnce.begin());
        m_waitingAt.erase(gate.get());
    }
    gate->Open();
    return true;
}

void FakeService::ReleaseAnswersTo(const std::string& path)
{
    std::shared_ptr<HttpGate> gate;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        const auto found = m_heldAnswers.find(path);
        if (found == m_heldAnswers.end())
            return;
        gate = found->second;
        m_heldAnswers.erase(found);
        m_waitingAt.erase(gate.get());
    }
    gate->Open();
}

size_t FakeService::HeldAnswerCount() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    size_t count = 0;
    for (const auto& [gate, waiting] : m_waitingAt)
        count += waiting;
    return count;
}

bool FakeService::HoldsAnswers() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return !m_heldAnswers.empty() || !m_heldNextAnswers.empty() || !m_heldOnce.empty();
}

// The service answers a path it does not have with 404, as its web server does.
std::string FakeService::UnknownPathAnswer(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (getenv("TAVO_FAKE_TRACE"))
        fprintf(stderr, "UNKNOWN %s\n", path.c_str());
    if (std::find(m_unknownPaths.begin(), m_unknownPaths.end(), path) == m_unknownPaths.end())
        m_unknownPaths.push_back(path);
    return std::string(kUnknownPath);
}

std::vector<std::string> FakeService::TakenWaybills() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_taken;
}

std::string FakeService::TakenWaybill(const std::string& number) const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    const auto found = m_takenWaybills.find(number);
    return found != m_takenWaybills.end() ? found->second : std::string();
}

std::optional<HttpReply> FakeService::Respond(const HttpRecorded& request)
{
    if (request.head.rfind("GET /files/", 0) == 0)
        return FileFault(ServeExportFile(request.head));
    const FakeCall call = Read(request);
    // A logged step leaves its changes in the operation log once it is taken.
    const ChangeWatch watch = WatchChanges(*m_records, call.path, call.json);
    // The account's data privileges narrow what a list shows it, whichever book answered.
    const std::string raw = LogChanges(*m_records, watch, Answer(call), LoggedOperator());
    // The request's work is done now; only its answer waits at a held path's gate.
    std::shared_ptr<HttpGate> gate;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (const auto found = m_heldAnswers.find(call.path); found != m_heldAnswers.end()) {
            gate = found->second;
        } else if (const auto next = m_heldNextAnswers.find(call.path);
                   next != m_heldNextAnswers.end() &&
                   (!next->second.which || next->second.which(call.json))) {
            gate = next->second.gate;
            m_heldOnce.push_back(gate);
            m_heldNextAnswers.erase(next);
        }
        if (gate != nullptr)
            ++m_waitingAt[gate.get()];
    }
    const auto held = [&gate](HttpReply reply) {
        if (gate != nullptr)
            reply.HeldAt(gate);
        return reply;
    };
    if (raw == kUnknownPath)
        return held(HttpReply::Sized(404, raw, "Content-Type: application/json\r\n"));
    const std::string answer = WithStaffOptions(
        call.userName, call.path, ApplyAccountDataPrivileges(*m_records, call.userName, call.path, raw));
    if (answer.empty()) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (const auto waiting = m_waitingAt.find(gate.get());
            waiting != m_waitingAt.end() && waiting->second > 0)
            --waiting->second;
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    auto failure = m_failures.find(call.path);
    if (failure == m_failures.end() || failure->second.remaining == 0)
        return held(FakeJsonReply(answer));
    if (failure->second.skip > 0) {
        --failure->second.skip;
        return held(FakeJsonReply(answer));
    }
    if (failure->second.remaining > 0)
        --failure->second.remaining;
    return held(FakeFaultReply(failure->second.fault));
}

std::string FakeService::Answer(const FakeCall& call)
{
    if (call.path == "/api/login")
        return call.signatureOk ? LoginAnswer(call.userName) : kUnauthorized;
    if (call.path == "/api/uploadfile")
        return AnswerFileUpload(call);
    if (!call.signatureOk || call.sessionId != SessionId(call.userName))
        return kUnauthorized;

    bool withdrawn = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        withdrawn = m_withdrawnPaths.count(call.path) != 0;
    }
    if (withdrawn)
        return UnknownPathAnswer(call.path);
    CAPPParamItem params;
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    NarrowToOwnCustomer(*m_records, call.userName, call.path, params);
    // A list query in export mode starts the export job, whoever else answers its path.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return StartExportJob(call, params);
    std::function<std::string(const CAPPParamItem&)> served;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto found = m_servedPaths.find(call.path);
        if (found != m_servedPaths.end())
            served = found->second;
    }
    if (served)
        return served(params);
    if (std::string statement = StatementChainAnswer(*this, call, params); !statement.empty())
        return statement;
    if (std::string invoice = InvoiceChainAnswer(*this, call.path, params); !invoice.empty())
        return invoice;
    if (std::string late = SettingsAnswer(*m_records, call, params); !late.empty())
        return late;
    if (std::string coreSync = CoreSyncAnswer(call.path, params); !coreSync.empty())
        return coreSync;
    if (std::string fleetPss = EquipmentAnswer(*m_records, call.path, params); !fleetPss.empty())
        return fleetPss;
    if (std::string booking = WaybillBookingAnswer(*m_records, call.path, params); !booking.empty())
        return booking;
    if (std::string late2 = RememberedInputsAnswer(*m_records, call.path, params); !late2.empty())
        return late2;
    if (std::string late3 = CitiesLeaveSmsAnswer(*this, call.path, params); !late3.empty())
        return late3;
    // The waybill money hand-over before the waybill lists, which answer the same waybill path.
    if (std::string handOver = WaybillMoneyChainAnswer(*this, call, params); !handOver.empty())
        return handOver;
    if (std::string waybillSideAnswer = WaybillSummaryAnswer(call.path, params); !waybillSideAnswer.empty())
        return waybillSideAnswer;
    if (std::string waybillServices = OrderInterfacesAnswer(call.path, params); !waybillServices.empty())
        return waybillServices;
    if (std::string sorting = SortingAnswer(*m_records, call.path, params); !sorting.empty())
        return sorting;
    if (std::string bookAnswer = FrontWarehousesAnswer(*m_records, call.path, params); !bookAnswer.empty())
        return bookAnswer;
    if (std::string places = WmsPlacesAnswer(*this, call.path, params); !places.empty())
        return places;
    if (std::string report = WmsReportAnswer(call.path, params); !report.empty())
        return report;
    if (std::string transfer = StockTransferAnswer(*m_records, call.path, params); !transfer.empty())
        return transfer;
    if (std::string account = AdminAccountAnswer(call, params, *this); !account.empty())
        return account;
    if (std::string staff = AdminStaffAnswer(call.path, params, *this); !staff.empty())
        return staff;
    // The fee configuration's own order-fee lists before the charge editor's fee items.
    if (std::string orderFee = OrderFeeConfigAnswer(*m_records, call.path, params); !orderFee.empty())
        return orderFee;
    if (std::string bookAnswer = CustomerBillReportAnswer(call.path, params); !bookAnswer.empty())
        return bookAnswer;
    if (std::string summary = DormantReportAnswer(call.path, params); !summary.empty())
        return summary;
    if (std::string bookAnswer2 = CollectedFeesAnswer(call.path, params); !bookAnswer2.empty())
        return bookAnswer2;
    if (std::string bill = CustomerBillAnswer(call.path, params); !bill.empty())
        return bill;
    // The receivable charges before the warehouse orders' own fee lines of the same paths.
    if (std::string charge = ChargeAnswer(*m_records, call.path, params); !charge.empty())
        return charge;
    // The branch's payables before the warehouse orders' own expense lines of the same paths.
    if (std::string payable = PayableAnswer(*m_records, call.path, params); !payable.empty())
        return payable;
    if (std::string expenseType = ExpenseTypeAnswer(*this, call.path, params); !expenseType.empty())
        return expenseType;
    // The claims and the fee items of their types before the fleet's claims of the same paths.
    if (std::string claim = ClaimChainAnswer(*this, call.path, params); !claim.empty())
        return claim;
    if (std::string accountSet = AccountSetAnswer(*m_records, call.path, params); !accountSet.empty())
        return accountSet;
    if (std::string journal = JournalAnswer(*m_records, call.path, params); !journal.empty())
        return journal;
    if (std::string report = ReportAnswer(call.path, params); !report.empty())
        return report;
    if (std::string item = AccountingItemAnswer(*m_records, call.path, params); !item.empty())
        return item;
    if (std::string feeSetup = FeeSetupAnswer(*m_records, call.path, params); !feeSetup.empty())
        return feeSetup;
    // The write-off lists' documents before the statement pickers' of the same paths.
    if (std::string writeOffList = WriteOffListAnswer(call.path, params); !writeOffList.empty())
        return writeOffList;
    if (std::string byOrder = OrderStatements().Answer(call.path, params); !byOrder.empty())
        return byOrder;
    // The sales stock's own rows ahead of the warehouse paths it shares and those it refuses.
    if (std::string pssStock = PssStockAnswer(*this, call.path, params); !pssStock.empty())
        return pssStock;
    if (std::string byOrders = OrderStatementAnswer(*m_records, call.path, params); !byOrders.empty())
        return byOrders;
    if (std::string statement = TransportStatementAnswer(*m_records, call.path, params); !statement.empty())
        return statement;
    if (std::string partner = PartnerStatementAnswer(*m_records, call.path, params); !partner.empty())
        return partner;
    if (std::string settlement = SettlementChainAnswer(*this, call.path, params); !settlement.empty())
        return settlement;
    if (std::string goods = DrayageGoodsAnswer(*m_records, call.path, params); !goods.empty())
        return goods;
    if (std::string drayage = DrayageAnswer(*m_records, call.path, params); !drayage.empty())
        return drayage;
    if (std::string putaway = PutawayAnswer(call.path, params); !putaway.empty())
        return putaway;
    if (std::string eOrder = EOrderAnswer(call.path, params); !eOrder.empty())
        return eOrder;
    if (std::string wave = WaveAnswer(call.path, params); !wave.empty())
        return wave;
    if (std::string quotation = QuotationSaveAnswer(*m_records, call.path, params); !quotation.empty())
        return quotation;
    // The insurance accounts before the location-service accounts of the same path.
    if (std::string support = SupportDialogAnswer(call.path, params); !support.empty())
        return support;
    if (std::string tasks = WmsTaskAnswer(*m_records, call.path, params); !tasks.empty())
        return tasks;
    // The fleet manager's books on the record store, before the register's other paths.
    if (std::string fleet = FleetChainAnswer(*this, call.path, params); !fleet.empty())
        return fleet;
    if (std::string vehicles = VehicleAnswer(*this, call.path, params); !vehicles.empty())
        return vehicles;
    // A statement row's orders before the management list's, which asks the same path.
    if (std::string drill = StatementDrillDownAnswer(call.path, params); !drill.empty())
        return drill;
    if (std::string listed = TransportOrderListAnswer(*m_records, *this, call.path, params); !listed.empty())
        return listed;
    if (std::string order = TransportOrderEditorAnswer(*m_records, call.path, params); !order.empty())
        return order;
    if (std::string protocol = TransportOrderProtocolAnswer(*m_records, *this, call.path, params);
        !protocol.empty())
        return protocol;
    if (std::string loading = Loading().Answer(call.path, params); !loading.empty())
        return loading;
    if (std::string transfer = TransferAnswer(*m_records, call.path, params); !transfer.empty())
        return transfer;
    // The branch's transports and their T orders on the record store, before the pickers'
    // samples and the 3PL workspace's transports.
    const bool projectAccount = ThreePLCompanyAccount(call.userName);
    if (std::string transports = TransportStoreAnswer(*this, call.path, params, projectAccount);
        !transports.empty())
        return transports;
    if (std::string picker = GoodsPickerAnswer(*this, call.path, params); !picker.empty())
        return picker;
    if (std::string shares = FeeShareAnswer(*m_records, call.path, params); !shares.empty())
        return shares;
    if (std::string detail = WaybillDetailAnswer(call.path, params); !detail.empty())
        return detail;
    if (std::string claims = TransportListAnswer(*this, call.path, params); !claims.empty())
        return claims;
    if (std::string threePL = ThreePLAnswer(*m_records, call.path, params); !threePL.empty())
        return threePL;
    if (std::string summary = ThreePlSummaryAnswer(call.path, params); !summary.empty())
        return summary;
    if (std::string tasks = OrderTaskStoreAnswer(*this, call.path, params); !tasks.empty())
        return tasks;
    if (std::string bills = VehicleDispatchAnswer(*m_records, call.path, params); !bills.empty())
        return bills;
    if (std::string distribution = DistributionRecordAnswer(*m_records, call.path, params);
        !distribution.empty())
        return distribution;
    if (std::string sms = SmsAnswer(call.path, params); !sms.empty())
        return sms;
    if (std::string bookAnswer = TOrderReceiptsAnswer(call.path, params); !bookAnswer.empty())
        return bookAnswer;
    if (std::string bookAnswer2 = OrderAlarmsAnswer(call.path, params); !bookAnswer2.empty())
        return bookAnswer2;
    if (std::string search = WaybillSearchAnswer(*this, call.path, params); !search.empty())
        return search;
    if (std::string tracking = TrackingAnswer(call.path, params); !tracking.empty())
        return tracking;
    // Rows sent by the Excel import go to the import ledger whatever page's path they use.
    if (std::string imported = ImportAnswer(call.path, params); !imported.empty())
        return imported;
    if (std::string tOrder = TOrderAnswer(call.path, params); !tOrder.empty())
        return tOrder;
    if (std::string customerOrder = CustomerOrderAnswer(*m_records, call.path, params);
        !customerOrder.empty())
        return customerOrder;
    if (std::string saved = WaybillSaveAnswer(*this, call.path, params); !saved.empty())
        return saved;
    if (std::string editor = WaybillEditorAnswer(call.path, params); !editor.empty())
        return editor;
    if (std::string dormant = DormantAnswer(call.path, params); !dormant.empty())
        return dormant;
    if (std::string stockOrder = StockOrderAnswer(*this, call.path, params); !stockOrder.empty())
        return stockOrder;
    // The fee pickers' stock selections first: the stock views answer every other stock query.
    if (std::string wmsFee = WmsFeeAnswer(call.path, params); !wmsFee.empty())
        return wmsFee;
    if (std::string pss = PssGoodsAnswer(*this, call.path, params); !pss.empty())
        return pss;
    if (std::string sales = PssSalesAnswer(*this, call.path, params); !sales.empty())
        return sales;
    if (std::string mes = MesAnswer(*this, call.path, params); !mes.empty())
        return mes;
    if (std::string bom = PssBom().Answer(*this, call.path, params); !bom.empty())
        return bom;
    if (std::string stock = StockAnswer(call.path, params); !stock.empty())
        return stock;
    if (std::string goods = GoodsAnswer(call.path, params); !goods.empty())
        return goods;
    if (std::string wmsEditor = WmsEditorAnswer(call.path, params); !wmsEditor.empty())
        return wmsEditor;
    if (std::string roles = AdminRoleAnswer(*this, call.path, params); !roles.empty())
        return roles;
    if (std::string rules = BusinessRulesAnswer(*m_records, call.path, params); !rules.empty())
        return rules;
    if (std::string master = MasterDataAnswer(call.path, params); !master.empty())
        return master;
    if (std::string contract = MasterContractAnswer(call.path, params); !contract.empty())
        return contract;
    if (std::string project = MasterProjectAnswer(call.path, params); !project.empty())
        return project;
    if (std::string route = MasterRouteAnswer(*this, call.path, params); !route.empty())
        return route;
    if (std::string quotation = MasterQuotationAnswer(*this, call.path, params); !quotation.empty())
        return quotation;
    if (std::string basic = MasterBasicDataAnswer(*this, call.path, params); !basic.empty())
        return basic;
    if (std::string rental = RentalAnswer(*this, call.path, params); !rental.empty())
        return rental;
    if (std::string cash = CashChainAnswer(*this, call.path, params); !cash.empty())
        return cash;
    if (std::string printed = PrintAnswer(call.path, params); !printed.empty())
        return printed;
    if (call.path == "/api/insertRZSOrder")
        return TakeUpload(params);
    if (std::string statement = StatementWriteOffAnswer(call.path, params); !statement.empty())
        return statement;
    if (std::string record = WriteOffRecordAnswer(call.path, params); !record.empty())
        return record;
    if (std::string printTemplate = TemplateAnswer(call.path, params); !printTemplate.empty())
        return printTemplate;
    // The finance clerk's unpaid lists and look-ups, records of the store.
    if (std::string finance = FinanceLookupAnswer(*m_records, call.path, params); !finance.empty())
        return finance;
    // The single write-off's documents written off, on the store.
    if (call.path.rfind("/api/query", 0) != 0 && call.path.find("erification") != std::string::npos)
        return BookWriteOff(call.path, params);
    if (std::string unpaid = UnpaidRunsAnswer(*this, call.path, params); !unpaid.empty())
        return unpaid;
    if (std::string numbered = AnswerNumberQuery(call.path, params); !numbered.empty())
        return numbered;
    if (std::string notes = BoardNoteAnswer(*m_records, call.path, params); !notes.empty())
        return notes;
    if (std::string waybillServices = WaybillServicesAnswer(call.path, params); !waybillServices.empty())
        return waybillServices;
    if (call.path == "/api/switchDepartment")
        return SwitchDepartment(params);
    // The distribution centre's lists and the stored records' actions, on the record store.
    if (std::string centre = DistributionCentreAnswer(*m_records, call.path, params); !centre.empty())
        return centre;
    if (std::string action = StoredActionAnswer(*m_records, call, params); !action.empty())
        return action;
    if (IsBarePath(call.path))
        return R"({"code":"0","msg":"ok"})";
    if (std::string chain = WaybillChainAnswer(*this, call.path, params); !chain.empty())
        return chain;
    if (std::string waybillPage = WaybillPageAnswer(call.path, params); !waybillPage.empty())
        return waybillPage;
    if (std::string statementEdit = StatementEditAnswer(call.path, params); !statementEdit.empty())
        return statementEdit;
    if (std::string fleet = FleetAnswer(*this, call.path, params); !fleet.empty())
        return fleet;
    if (std::string fleets = FleetListAnswer(*m_records, call.path, params); !fleets.empty())
        return fleets;
    if (std::string tmsAction = TmsPageAction(call.path, params); !tmsAction.empty())
        return tmsAction;
    // The contracts, rates and insurance, records of the store.
    if (std::string contract = ContractAnswer(*m_records, call.path, params); !contract.empty())
        return contract;
    if (std::string rate = RateAnswer(*m_records, call.path, params); !rate.empty())
        return rate;
    if (std::string insurance = InsuranceAnswer(*m_records, call.path, params); !insurance.empty())
        return insurance;
    if (std::string tariff = TariffAnswer(call.path, params); !tariff.empty())
        return tariff;
    if (std::string wmsAction = WmsPageAction(call, params); !wmsAction.empty())
        return wmsAction;
    if (std::string wmsGrid = WmsGridAnswer(call.path, params); !wmsGrid.empty())
        return wmsGrid;
    if (std::string writeOff = WriteOffAction(call.path, params); !writeOff.empty())
        return writeOff;
    if (std::string waybillOps = WaybillOpsAnswer(call.path, params); !waybillOps.empty())
        return waybillOps;
    if (call.path == "/api/queryLongTime") {
        const std::string polled = PollExportJob(params.GetChildValue("long_tag"));
        if (!polled.empty())
            return polled;
    }
    // The lists' layouts and the reference lists, records of the store, the last before the samples.
    if (std::string layout = UserLayoutAnswer(*m_records, call, params); !layout.empty())
        return layout;
    if (std::string headOffice = LayoutAnswer(*m_records, call.path, params); !headOffice.empty())
        return headOffice;
    if (std::string reference = ReferenceListAnswer(*m_records, call.path, params); !reference.empty())
        return reference;
    if (std::string lookup = ReferenceLookupAnswer(*m_records, call.path, params); !lookup.empty())
        return lookup;
    if (std::string waybills = WaybillListAnswer(*m_records, call.path, params); !waybills.empty())
        return waybills;
    if (std::string sample = SampleListAnswer(*m_records, call.path, params); !sample.empty())
        return sample;
    if (IsEmptyByDesign(call.path))
        return R"({"code":"0","offset":"0","rows":"0","total":"0","items":[]})";
    return UnknownPathAnswer(call.path);
}

std::string FakeService::TakeUpload(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no waybill"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* taken = reply.AddArray("items");
    std::lock_guard<std::mutex> lock(m_stateMutex);
    for (const auto& waybill : items->children) {
        const std::string iseq = waybill->GetChildValue("iseq");
        const std::string number = waybill->GetChildValue("number");
        auto refused = m_refused.find(number);
        if (refused != m_refused.end()) {
            CAPPParamItem refusal;
            refusal.AddChild("code", "1");
            refusal.AddChild("msg", refused->second);
            refusal.AddArray("items")->AddObject("item")->AddChild("iseq", iseq);
            return refusal.ToJson();
        }
        // A waybill sent again (its answer was lost on the way) is the same waybill: the
        // service keeps it once and confirms it again with its id.
        std::string id;
        if (m_uploadDedup) {
            const std::vector<FakeRecordStore::Record> held =
                m_records->Query(kWaybillRecords, {{"number", {number}}, {"iseq", {iseq}}}, 0, 1);
            if (!held.empty())
                id = held.front().at("id");
        }
        if (id.empty()) {
            // An uploaded waybill is a new waybill of the branch, as one entered at 开单 is.
            std::string refusal;
            const std::optional<FakeRecordStore::Record> stored =
                StoreNewWaybill(*m_records, *waybill, &refusal);
            if (!stored)
                return refusal;
            id = stored->at("id");
            m_taken.push_back(number);
            m_takenWaybills[number] = waybill->ToJson();
        }
        CAPPParamItem* item = taken->AddObject("item");
        item->AddChild("iseq", iseq);
        item->AddChild("id", id);
    }
    return reply.ToJson();
}

std::string FakeService::AccountType(const std::string& user) const
{
    return StoredAccountField(*m_records, user, "account_type");
}

void FakeService::SetLoginFontSize(int setting)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_loginFontSize = std::to_string(setting);
}

void FakeService::SetCompanyBusinessType(const std::string& type)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_companyBusinessType = type;
}

std::string FakeService::LoginAnswer(const std::string& user) const
{
    const std::string text = FixtureText("api_login.json");
    CAPPParamItem login;
    (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* data = login.FindChild("data");
    const std::string type = AccountType(user);
    // The fixture is the sample administrator's login; other accounts differ only in their type.
    if (data != nullptr && !type.empty())
        data->SetChildValue("account_type", type);
    // A customer's own login is its customer's: the session names it as the account is bound.
    if (data != nullptr && type == "custom")
        for (const char* field : {"binding_custom", "customer_name"})
            data->SetChildValue(field, StoredAccountField(*m_records, user, field));
    if (data != nullptr) {
        AddPageRights(*data);
        // The 3PL project accounts' company is a 3PL company: 运单管理 offers it 二次派车.
        if (ThreePLCompanyAccount(user)) {
            AddThreePLRights(*data);
            data->SetChildValue("c_business_type", "3PL");
        }
        if (user == "demov1")
            AddDrayageV1Rights(*data);
        KeepStaffRights(*data, user);
        // The direct-transport account's departments run the business type "V_DIRECT".
        if (user == "demodirect") {
            data->SetChildValue("d_business_type", "V_DIRECT");
            if (CAPPParamItem* departments = login.FindChild("dp_privilege"))
                for (const auto& department : departments->children)
                    department->SetChildValue("d_business_type", "V_DIRECT");
        }
        // The login names the account's own person, as 个人信息 holds it.
        if (const std::string person = MyInfoField(*m_records, user, "name"); !person.empty())
            data->SetChildValue("employee_name", person);
        // The login gives the font size the user last saved in 个人信息.
        if (const std::string saved = MyInfoField(*m_records, user, "font_size"); !saved.empty())
            data->SetChildValue("font_size", saved);
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (!m_loginFontSize.empty())
                data->SetChildValue("font_size", m_loginFontSize);
            if (!m_companyBusinessType.empty())
                data->SetChildValue("c_business_type", m_companyBusinessType);
        }
        // The rights of the account's role, and those the tests give or withhold.
        if (CAPPParamItem* rights = data->FindChild("permission"))
            HoldLoginRights(*m_records, *rights, user);
    }
    // The file and web hosts are the stand-in itself, so that uploads reach it and the web
    // pages the program opens (receipt pictures) name it.
    if (CAPPParamItem* hosts = login.FindChild("HOST")) {
        const std::string self = "http://127.0.0.1:" + std::to_string(m_server.Port());
        for (const auto& host : hosts->children) {
            if (host->GetChildValue("host_type") == "file")
                host->SetChildValue("url", self);
        }
        CAPPParamItem* web = hosts->AddObject("item");
        web->AddChild("host_type", "web");
        web->AddChild("url", self);
        web->AddChild("md5", "");
    }
    // Each account its own session, by which the service knows whose the later requests are.
    login.SetChildValue("jsessionid", SessionId(user));
    return login.ToJson();
}

// The department the sample account may work in (one of its login's "dp_privilege"), with the
// session fields the client takes from "data"; any other department is refused.
std::string FakeService::SwitchDepartment(const CAPPParamItem& params)
{
    const std::string text = FixtureText("api_login.json");
    CAPPParamItem login;
    (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
    const std::string wanted = params.GetChildValue("department_id");
    const CAPPParamItem* departments = login.FindChild("dp_privilege");
    const CAPPParamItem* department = nullptr;
    if (departments != nullptr)
        for (const auto& entry : departments->children)
            if (entry->GetChildValue("id") == wanted)
                department = entry.get();
    if (department == nullptr || wanted.empty())
        return R"({"code":"403","msg":"没有该网点的权限"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    reply.AddChild("department_id", wanted);
    CAPPParamItem* data = reply.AddObject("data");
    data->AddChild("department_name", department->GetChildValue("name"));
    data->AddChild("department_short_name", department->GetChildValue("short_name"));
    data->AddChild("department_phone", department->GetChildValue("phone"));
    data->AddChild("department_title", department->GetChildValue("name"));
    data->AddChild("department_type", "branch");
    data->AddChild("d_business_type", "LTL");
    data->AddChild("is_project", department->GetChildValue("is_project") == "1" ? "1" : "0");
    data->AddChild("privileges", "16777216");
    for (const char* list : {"dp_privilege", "dp_privileges"})
        if (const CAPPParamItem* node = login.FindChild(list))
            reply.AppendCopy(node);
    return reply.ToJson();
}
