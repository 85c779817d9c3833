// 过户管理 and its form against the fake service's transfers: the rates paged to their end before
// 添加 takes clicks, picked stock put on top priced by the transfer rate and a repeated stock row
// refused, the save refused for the same customer and sent once, a stored transfer loaded whole
// in chunks, 作废 never enabled by a ticked row for a current row it would not take, and the
// list's query carrying what the bar holds.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/transfers/RZWMSTransferDlg.h"
#include "Tavo/wms/transfers/RZWMSTransferMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceStockTransfers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

class TransferEnvironment : public WmsStockEnvironment
{
  public:
    CString GetCurrentDepartmentId() const override { return "7"; }
};

constexpr const char* kTransferRights[] = {
    "wms_transfer_mg",     "wms_transfer_new",      "wms_transfer_invalid",    "wms_transfer_delete",
    "wms_transfer_verify", "wms_transfer_unverify", "wms_transfer_charge_calc"};

using StockFields = std::vector<std::pair<const char*, const char*>>;

// The stock picker as the form opens it: it keeps what it was given and hands over its rows.
struct StockPickScript {
    std::vector<StockFields> rows;
    std::map<std::string, std::string> given;
    int opened = 0;
};

class CScriptedStockPicker : public CMyDialog
{
  public:
    CScriptedStockPicker(StockPickScript& script, CAPPParamItem* result)
        : CMyDialog(0, nullptr), m_script(script), m_result(result)
    {
    }
    INT_PTR DoModal() override
    {
        ++m_script.opened;
        for (const auto& row : m_script.rows) {
            CAPPParamItem* item = m_result->AddObject("item");
            for (const auto& [name, value] : row)
                item->AddChild(name, value);
        }
        return IDOK;
    }

  private:
    StockPickScript& m_script;
    CAPPParamItem* m_result;
};

StockFields StockRow(const char* id, const char* number, const char* quantity, const char* weight,
                     const char* unit)
{
    return {{"id", id},
            {"number", number},
            {"quantity", quantity},
            {"stock_meter", "piece"},
            {"item_weight", weight},
            {"weight_unit", unit},
            {"item_volume", "0.1"},
            {"volume_unit", "m3"}};
}

} // namespace

class TransferPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        transfer.client = &client;
        transfer.userType = "company";
        transfer.warehouseId = "301";
        transfer.rights.children.clear();
        for (const char* right : kTransferRights)
            transfer.Grant(right);
        InstallDialogEnvironment(&transfer);
        RegisterDialogCreator("CWarehouseAddGoodsForOutDlg",
                              [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  picks.given.clear();
                                  for (const char* name : {"customer_id", "customer_name", "warehouse_id"})
                                      picks.given[name] = args.GetField(name).str();
                                  return std::make_unique<CScriptedStockPicker>(picks, args.resultTree);
                              });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CWarehouseAddGoodsForOutDlg", {});
        WmsStockPageTest::TearDown();
    }
    std::unique_ptr<CRZWMSTransferDlg> OpenForm(int mode, const char* idOrCustomer)
    {
        DialogOpenArgs args;
        args.mode = mode;
        if (mode == 1) {
            args.SetField("customer_name", Utf8Text(u8"杭州恒达纺织有限公司"));
            args.SetField("customer_id", idOrCustomer);
        } else {
            args.SetField("id", idOrCustomer);
        }
        std::unique_ptr<CMyDialog> made = CRZWMSTransferDlg::MakeForOpener(args);
        std::unique_ptr<CRZWMSTransferDlg> form(static_cast<CRZWMSTransferDlg*>(made.release()));
        EXPECT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return form;
    }
    static bool On(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    static std::vector<std::string> Lines(CRZWMSTransferDlg& form, const char* field)
    {
        std::vector<std::string> values;
        CMyListCtrl* grid = form.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            values.push_back(grid->GetRowRecord(pos)->GetValue(field).str());
        return values;
    }
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    TransferEnvironment transfer;
    StockPickScript picks;
    std::vector<std::string> warnings;
};

TEST_F(TransferPagesTest, StockIsAddedOnlyOnceTheRatesAreInPricedAndNeverTwice)
{
    auto form = OpenForm(1, "3001");
    // Before the rate reply 添加 takes no click.
    EXPECT_FALSE(On(*form, 1912));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return On(*form, 1912); }, 20000));
    // The customer's 50 rate rows in two chunks: the transfer rate stands past the first 40.
    const auto rates = fake.CallsTo("/api/queryWMSRate");
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NE(rates[1].json.find(R"("offset":"40")"), std::string::npos) << rates[1].json;
    ASSERT_NE(form->FindHolderRows("customer_rate"), nullptr);
    EXPECT_EQ(form->FindHolderRows("customer_rate")->children.size(), 50u);

    // 10 of 50 kg and 4 of 0.5 t.
    picks.rows = {StockRow("7401", "HD-DT150", "10", "50", "kg"),
                  StockRow("7402", "HD-DT300", "4", "0.5", "t"), StockRow("7409", "", "1", "1", "t")};
    form->OnCommandId(0, 1912);
    EXPECT_EQ(picks.given["customer_id"], "3001");
    EXPECT_EQ(picks.given["warehouse_id"], "301");
    // Reversed, on top; the row without a goods code dropped; 6 a tonne.
    EXPECT_EQ(Lines(*form, "wms_gs_id"), (std::vector<std::string>{"7402", "7401"}));
    EXPECT_EQ(Lines(*form, "transfer_fee"), (std::vector<std::string>{"12", "3"}));
    EXPECT_EQ(Lines(*form, "total_fee"), (std::vector<std::string>{"12", "3"}));
    EXPECT_EQ(Lines(*form, "id"), (std::vector<std::string>{"", ""}));

    // A stock row already in the transfer is refused; the new one goes on top.
    picks.rows = {StockRow("7401", "HD-DT150", "10", "50", "kg"), StockRow("7403", "HD-NL70", "3", "1", "t")};
    CatchWarning();
    form->OnCommandId(0, 1912);
    EXPECT_EQ(warnings, std::vector<std::string>{"所选库存已在过户清单中，同一库存不能重复添加！"});
    EXPECT_EQ(Lines(*form, "wms_gs_id"), (std::vector<std::string>{"7403", "7402", "7401"}));
    form->DestroyWindow();
}

TEST_F(TransferPagesTest, TheSaveIsRefusedForTheSameCustomerAndSentOnce)
{
    // The form's fields are windows, as in the program: the chosen customer is what its combo shows.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto form = OpenForm(1, "3001");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return On(*form, 1912); }, 10000));
    // Two stock rows the warehouse holds: a line names the row it gives from.
    picks.rows = {StockRow("8131", "HD-DT150", "9", "50", "kg"),
                  StockRow("8103", "SP-1003", "4", "0.5", "t")};
    form->OnCommandId(0, 1912);
    CControlItem* target = form->FindItemIn("WMS_TRANSFER", "to_customer_name");
    ASSERT_NE(target, nullptr);
    target->SetValue(Utf8Text(u8"杭州恒达纺织有限公司"));
    CatchWarning();
    form->OnCommandId(0, 1901);
    Settle();
    EXPECT_EQ(warnings, std::vector<std::string>{"转入客户不能与转出客户相同，请重新选择转入客户！"});
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSTransfer").empty());

    target->SetValue(Utf8Text(u8"宁波海润电器有限公司"));
    form->OnCommandId(0, 1901);
    form->OnCommandId(0, 1901); // a second press while the first is under way
    ASSERT_TRUE(AwaitPost("/api/insertWMSTransfer"));
    Settle();
    form->OnCommandId(0, 1901); // and after it was saved
    form->OnCommandId(0, 1912);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/insertWMSTransfer").size(), 1u);
    EXPECT_EQ(StockTransferBatchSize(fake.RecordStore(), "GH2612190001"), 2);
    EXPECT_FALSE(On(*form, 1901));
    EXPECT_FALSE(On(*form, 1912));
    EXPECT_FALSE(On(*form, 1449));
    // The lines in display order, with the fields in the service's order.
    const auto sent = ItemsSentTo("/api/insertWMSTransfer");
    ASSERT_EQ(sent.size(), 2u);
    std::vector<std::string> keys;
    for (const std::string& field : sent[0])
        keys.push_back(field.substr(0, field.find('=')));
    EXPECT_EQ(keys, (std::vector<std::string>{"customer_name", "to_customer_name", "op_time", "department_id",
                                              "quantity", "wms_gs_id", "piece", "weight", "volume",
                                              "transfer_fee", "total_fee", "remark"}));
    EXPECT_EQ(sent[0][5], "wms_gs_id=8103");
    EXPECT_EQ(sent[1][5], "wms_gs_id=8131");
    form->DestroyWindow();
}

TEST_F(TransferPagesTest, AStoredTransferLoadsAllItsLinesInChunksThenItsTotals)
{
    auto form = OpenForm(0, "9610");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return form->GetMainListControl() && form->GetMainListControl()->GetItemCount() == 45; },
        10000));
    Settle();
    const auto calls = fake.CallsTo("/api/queryWMSTransfer");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[0].json.find(R"("id":"9610")"), std::string::npos) << calls[0].json;
    for (size_t n = 1; n < 3; ++n)
        EXPECT_NE(calls[n].json.find(R"("batch_number":"GH2612100001")"), std::string::npos) << calls[n].json;
    EXPECT_NE(calls[2].json.find(R"("offset":"40")"), std::string::npos) << calls[2].json;
    EXPECT_EQ(form->FindItemIn("WMS_TRANSFER", "total_piece")->GetValue(), "90");
    EXPECT_EQ(form->FindItemIn("WMS_TRANSFER", "total_weight")->GetValue(), "23.4");
    // Read-only: no entry buttons, and the commands do nothing.
    EXPECT_EQ(form->FindItemById(kCmdAdd), nullptr);
    EXPECT_EQ(form->FindItemById(kCmdSave), nullptr);
    form->OnCommandId(0, 1901);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSTransfer").empty());
    form->DestroyWindow();
}

TEST_F(TransferPagesTest, InvalidateIsNeverEnabledByATickedRowForACurrentRowItWouldNotTake)
{
    auto page = std::make_unique<CRZWMSTransferMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() >= 40; }, 10000));
    CMyListCtrl* grid = page->GetMainListControl();
    const auto rowOf = [&](const char* id) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetRowRecord(pos)->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        return 0;
    };
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        bool invalidate;
    };
    const Case cases[] = {
        {{}, "9501", true},        {{}, "9503", false},
        {{"9501"}, "9503", false}, // the verified current row is not the ticked one
        {{"9501"}, "9504", false}, // nor the invalidated one
        {{"9503"}, "9502", false}, // no ticked row may be invalidated
        {{"9502"}, "9501", true},  {{"9501", "9502"}, "9501", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        grid->UncheckAll();
        for (const char* id : c.ticked)
            grid->SetCheck(rowOf(id), 0, 1);
        grid->SetCurSel(grid->GetRowIndex(rowOf(c.current)));
        platform::test::ProcessEvents();
        page->UpdateButtons();
        EXPECT_EQ(On(*page, 1977), c.invalidate);
    }
    // 审核 with rows ticked sends only the waiting ones, with the login's department.
    grid->UncheckAll();
    for (const char* id : {"9501", "9503"})
        grid->SetCheck(rowOf(id), 0, 1);
    page->UpdateButtons();
    page->OnCommandId(0, 1548);
    ASSERT_TRUE(AwaitPost("/api/verifyWMSTransfer"));
    const auto sent = ItemsSentTo("/api/verifyWMSTransfer");
    EXPECT_EQ(sent, (SentItems{{"id=9501", "department_id=12"}}));
    page->DestroyWindow();
}

// 查询 asks for the transfers of the customer and the state the bar holds, within the bar's
// dates; a customer's own login has no customer box, and the service is told the login's customer.
TEST_F(TransferPagesTest, TheQueryCarriesTheCustomerAndStateTheBarHolds)
{
    struct Case {
        const char* userType;
        bool customerBox;
        const char8_t* customerSent;
    };
    const Case cases[] = {{"company", true, u8"杭州恒达纺织有限公司"},
                          {"custom", false, u8"宁波海润电器有限公司"}};
    transfer.customerName = platform::Utf8ToGbkString(Utf8Text(u8"宁波海润电器有限公司")).c_str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType);
        transfer.userType = c.userType;
        auto page = std::make_unique<CRZWMSTransferMgSubDlg>(&host);
        page->m_autoQuery = 0;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        CControlItem* customer = page->FindItemIn(page->m_queryContainerName, "customer_name");
        CControlItem* state = page->FindItemIn(page->m_queryContainerName, "wms_order_state");
        ASSERT_EQ(customer != nullptr, c.customerBox);
        ASSERT_NE(state, nullptr);
        if (customer != nullptr)
            customer->SetValue(platform::Utf8ToGbkString(Utf8Text(u8"杭州恒达纺织有限公司")).c_str());
        state->SetValue("waiting");
        const size_t before = fake.CallsTo("/api/queryWMSTransfer").size();
        page->OnCommandId(0, kCmdQuery);
        ASSERT_TRUE(AwaitPost("/api/queryWMSTransfer", before + 1));
        CAPPParamItem sent;
        const std::string json = fake.CallsTo("/api/queryWMSTransfer").back().json;
        (void)ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size()));
        EXPECT_EQ(platform::GbkToUtf8String(sent.GetChildValue("customer_name")), Utf8Text(c.customerSent));
        EXPECT_EQ(sent.GetChildValue("wms_order_state"), "waiting");
        EXPECT_NE(sent.FindChild("rz_start_date"), nullptr);
        EXPECT_NE(sent.FindChild("rz_stop_date"), nullptr);
        page->DestroyWindow();
    }
}
