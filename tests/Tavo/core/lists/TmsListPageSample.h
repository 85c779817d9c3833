#pragma once
// Sample transport list pages for the tests: one page class configured as the transport-order,
// drayage-goods, waybill, transfer-order, T-order or distribution-fee page, on the fake service's
// documents, with every transport button, and recording fakes of the dialogs the pages open.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <cstdlib>
#include <map>
#include <string>

// How the sample page is configured for one kind of document.
struct TmsPageKind {
    const char* table;
    const char* list;
    const char* stateField;
    const char* queryPath;
    const char* arrivalPath;
    const char* cancelArrivalPath;
    std::vector<const char*> columns;
    // Rows of the page's own (a fixture), for a kind whose sample rows carry fields the service's
    // records of the kind do not; null: the service's records.
    const char* sampleRows = nullptr;
};

inline const TmsPageKind kTransportOrderPage{
    "RZ_TRANSPORT_ORDER",
    "ui_table_rz_transport_order_mg",
    "transport_order_state",
    "/api/queryRZTransportOrder",
    "/api/arrivedRZTransportOrder",
    "/api/unarrivedRZTransportOrder",
    {"number", "transport_order_state", "vehicle_number", "driver_name", "dest_station_name", "total_fee"},
    "api_queryRZTransportOrder.json"};
inline const TmsPageKind kDrayageGoodsPage{
    "RZ_DRAYAGE_ORDER_RELATE_GOODS",
    "ui_table_rz_drayage_goods_mg",
    "drayage_order_state",
    "/api/queryRZDrayageOrderRelateGoods",
    "/api/v1/arrivedRZDrayage",
    "/api/v1/unarrivedRZDrayage",
    {"number", "drayage_order_number", "drayage_order_state", "goods_name", "piece", "weight"},
    "tms_sample_drayage_goods.json"};
// The waybill page lists the branch's 38 waybills of the store: its 12 samples, the 4 on its
// sample trucks, the 8 standing in the departure warehouse, the 8 of the list's samples and the 6
// its customers' statements drill down into.
constexpr int kBranchWaybills = 38;
inline const TmsPageKind kWaybillPage{
    "RZ_SHIPPING_ORDER",
    "ui_table_rz_shipping_order_mg",
    "shipping_order_state",
    "/api/queryRZSOrder",
    "",
    "",
    {"number", "shipping_order_state", "consignor_name", "consignee_name", "dest_station_name", "total_fee"}};
inline const TmsPageKind kTransferOrderPage{
    "RZ_TRANSFER_ORDER",
    "ui_table_rz_transfer_order_mg",
    "transfer_order_state",
    "/api/queryRZTransferOrder",
    "/api/arrivedRZTransferOrder",
    "/api/unarrivedRZTransferOrder",
    {"number", "transfer_order_state", "carrier_name", "dispatch_time", "freight", "total_fee", "remark"}};
inline const TmsPageKind kTOrderPage{"RZ_T_ORDER",
                                     "ui_table_rz_t_order_mg",
                                     "t_order_state",
                                     "/api/queryRZTOrder",
                                     "",
                                     "",
                                     {"number", "t_order_state", "customer_name", "f_weight", "piece"},
                                     "tms_sample_torders.json"};
inline const TmsPageKind kDistributionFeePage{
    "RZ_DISTRIBUTION_FEE",
    "ui_table_rz_distribution_fee_mg",
    "distribution_state",
    "/api/queryRZDistributionFee",
    "",
    "",
    {"number", "consignee_name", "r_total_fee", "r_remark", "r_freight", "r_loading_fee", "r_other_fee"}};

// Every button the transport rules and the tests press.
inline constexpr int kTmsButtons[] = {1360, 1361, 1966, 1977, 1903, 1909, 1605, 1813, 1815, 1838, 1839,
                                      1910, 1548, 1544, 1617, 1618, 1384, 1446, 1447, 1989, 1602, 1603,
                                      1601, 1921, 1922, 1506, 1503, 1455, 1502, 1501, 1451, 1452};

class CSampleTmsPage : public CRZTMSMainClientSubDlg
{
  public:
    CSampleTmsPage(CWnd* parent, const TmsPageKind& kind) : CRZTMSMainClientSubDlg(parent)
    {
        m_tableName = kind.table;
        m_mainListName = kind.list;
        m_stateField = kind.stateField;
        m_apiPaths[kPathMainQuery] = kind.queryPath;
        m_arrivalPath = kind.arrivalPath;
        m_cancelArrivalPath = kind.cancelArrivalPath;
        list =
            AddSampleListForm(*this, {std::begin(kTmsButtons), std::end(kTmsButtons)}, {4, 40, 22, 42, true},
                              kind.list, kind.columns, CRect(0, 0, 150, 0), kind.table);
    }
    void OnLayout() override
    {
        PlaceQueryItem(list, 4, 96);
        CRZTMSMainClientSubDlg::OnLayout();
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZTMSMainClientSubDlg::OnInitDialog();
    }

    CMyListCtrl* Grid() { return GetMainListControl(); }
    int RowOf(const char* number)
    {
        CMyListCtrl* grid = Grid();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    CRZTable* RecordOf(const char* number) { return Grid()->GetItemData(RowOf(number)); }
    BOOL IsButtonEnabled(int id)
    {
        CControlItem* button = FindItemById(id);
        return button && button->window ? button->window->IsWindowEnabled() : FALSE;
    }
    // The grid's cells are open for typing (the list item's enabled state).
    bool IsGridEditable() { return (list->state & 0x4) != 0; }

    CControlItem* list;
};

// The session of the transport pages: the business type of the working department and the
// service's web host.
class TmsEnvironment : public StatementEnvironment
{
  public:
    CString GetDepartmentBusinessType() const override { return businessType; }
    bool IsNoAdvanced() const override { return noAdvanced; }
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "web" ? webHost : CString();
    }
    bool PublishDataEvent(const CString& name, int code, UINT /*senderId*/, CAPPParamItem* params) override
    {
        published.push_back({name.str(), code, params ? params->ToJson() : std::string()});
        return true;
    }

    struct Published {
        std::string name;
        int code;
        std::string json;
    };
    CString businessType = "LTL";
    bool noAdvanced = false;
    CString webHost = "https://www.tavo56.com";
    std::vector<Published> published;
};

// One dialog a page opened through the factory.
struct OpenedDialog {
    std::string name;
    DialogOpenArgs args;
    CMyDialog* dialog = nullptr;
};

class TmsListPageTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        InstallDialogEnvironment(&tms);
        tms.client = &client;
    }
    void TearDown() override
    {
        for (const std::string& name : recorded)
            RegisterDialogCreator(name.c_str(), {});
        ListPageSampleTest::TearDown();
    }

    std::unique_ptr<CSampleTmsPage> OpenTmsPage(const TmsPageKind& kind, int rows)
    {
        if (kind.sampleRows != nullptr)
            fake.ServePath(
                kind.queryPath, [rows = std::string(kind.sampleRows)](const CAPPParamItem& params) {
                    return FakeService::PagedFixture(rows, std::atoi(params.GetChildValue("offset").c_str()),
                                                     std::atoi(params.GetChildValue("rows").c_str()));
                });
        auto page = std::make_unique<CSampleTmsPage>(&host, kind);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == rows; }, 10000))
            << "rows listed: " << page->Grid()->GetItemCount();
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static void Tick(CSampleTmsPage& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = page.Grid();
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(page.RowOf(number), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrent(CSampleTmsPage& page, const char* number)
    {
        CMyListCtrl* grid = page.Grid();
        grid->SetCurSel(number ? grid->GetRowIndex(page.RowOf(number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Records every dialog of these classes the page opens; a modal one ends as the script
    // answers. The arrival dialog confirms the time and returns the scripted unloading points.
    void RecordDialogs(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            recorded.emplace_back(name);
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                auto dialog = std::make_unique<CRecordingEditor>();
                ApplyDialogOpenArgs(*dialog, args);
                if (std::string(name) == "CArrivedConfirmDlg") {
                    dialog->m_record.SetValue("arrived_date", confirmedTime);
                    if (args.resultTree) {
                        for (const char* station : unloadingPoints)
                            args.resultTree->AddObject("item")->AddChild("dest_station_name", station);
                    }
                }
                opened.push_back({name, args, dialog.get()});
                return std::unique_ptr<CMyDialog>(std::move(dialog));
            });
        }
    }
    // The names of the fields of each sent item, with values.
    std::vector<std::string> OpenedNames() const
    {
        std::vector<std::string> names;
        for (const OpenedDialog& dialog : opened)
            names.push_back(dialog.name);
        return names;
    }

    TmsEnvironment tms;
    std::vector<std::string> recorded;
    std::vector<OpenedDialog> opened;
    CString confirmedTime = "2026-12-17 15:20:00";
    std::vector<const char*> unloadingPoints;
};
