#pragma once
// The batch write-off dialogs against the fake service: the real API client, a session with two
// departments, the program's item windows, and the write-off info form replaced by one that
// closes with the values a test gives it.

#include "Tavo/core/ProgramResources.h"
#include "Tavo/finance/writeoff/RZTMSFinanceShippingOrderBatchVerificationDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kBatchSource = "FINANCE_VERIFICATION_SOURCE_LIST_RZ_SHIPPING_ORDERMONTHLY";
inline constexpr const char* kBatchTarget = "FINANCE_VERIFICATION_DEST_LIST_RZ_SHIPPING_ORDERMONTHLY";
inline constexpr const char* kBatchWriteOffPath = "/api/insertRZSOrderVerification";

// The month's six waybills of the monthly write-off as the service answered their list, read
// before the last write-offs were booked: two owe their fee, the others nothing the client may book
// (written off in full, written off beyond it, owing nothing readable, less than a cent).
inline constexpr const char8_t* kMonthWaybills =
    u8R"({"code":"0","items":[)"
    u8R"({"id":"80001","number":"HZ2612160101","accept_date":"2026-12-16","consignor_name":"杭州恒达纺织有限公司","goods_name":"布料","settlement_type":"monthly","monthly":"100.00","n_monthly":"100.00","v_monthly":"0.00","department_id":"12","total_fee":"100.00","piece":"5","weight":"80.0"},)"
    u8R"({"id":"80002","number":"HZ2612160102","accept_date":"2026-12-16","consignor_name":"宁波海润电器有限公司","goods_name":"电器","settlement_type":"monthly","monthly":"80.00","n_monthly":"0","v_monthly":"80.00","department_id":"12","total_fee":"80.00","piece":"2","weight":"30.0"},)"
    u8R"({"id":"80003","number":"HZ2612160103","accept_date":"2026-12-15","consignor_name":"绍兴永盛化纤厂","goods_name":"化纤","settlement_type":"monthly","monthly":"60.00","n_monthly":"-5","v_monthly":"65.00","department_id":"12","total_fee":"60.00","piece":"3","weight":"45.0"},)"
    u8R"({"id":"80004","number":"HZ2612160104","accept_date":"2026-12-15","consignor_name":"温州瑞丰鞋业","goods_name":"鞋","settlement_type":"monthly","monthly":"40.00","n_monthly":"","v_monthly":"40.00","department_id":"12","total_fee":"40.00","piece":"4","weight":"20.0"},)"
    u8R"({"id":"80005","number":"HZ2612160105","accept_date":"2026-12-14","consignor_name":"金华永康五金厂","goods_name":"五金","settlement_type":"monthly","monthly":"0.004","n_monthly":"0.004","v_monthly":"0.00","department_id":"12","total_fee":"0.01","piece":"1","weight":"5.0"},)"
    u8R"({"id":"80006","number":"HZ2612160106","accept_date":"2026-12-14","consignor_name":"杭州恒达纺织有限公司","goods_name":"布料","settlement_type":"monthly","monthly":"250.50","n_monthly":"250.50","v_monthly":"0.00","department_id":"12","total_fee":"250.50","piece":"9","weight":"120.0"})"
    u8R"(],"sum":{"total_rows":"6"}})";

// Stores the documents of a list reply under their own ids, as the service held them, and queues
// the reply as its answer to the next request: a list read before other write-offs were booked,
// whose documents the service books against as it holds them now.
inline void ArrangeListReply(FakeService& fake, const StoreTable& table, const char8_t* reply)
{
    const std::string text = reinterpret_cast<const char*>(reply);
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items"))
        for (const auto& item : items->children)
            (void)fake.RecordStore().Adopt(table, *item);
    fake.QueueJson(text);
}

class BatchSession : public TestEnvironment
{
  public:
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    CAPPParamItem departments;
};

// The write-off info form as a test registers it: it closes with what the user typed.
class CFormAnswer : public CMyDialog
{
  public:
    CFormAnswer() : CMyDialog(209, nullptr) {}
};

class BatchWriteOffTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        if (theTableContainer.FindUITable("ui_table_rz_shipping_order") == nullptr)
            theTableContainer.LoadDefinitions();
        itemWindows.Install();
        RegisterProgramResources();
        for (const char* id : {"12", "15"})
            session.departments.AddObject("item")->AddChild("id", id);
        InstallDialogEnvironment(&session);
        StartClientOnFake(client, fake, targets);
        session.client = &client;
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1400, 800), nullptr, 0));
        RegisterFormAnswer();
    }
    // The write-off info form answers with formValues; registered again after the program's
    // creators, which bring the real form.
    void RegisterFormAnswer()
    {
        RegisterDialogCreator("CRZFinanceVerificationBaseInfoDlg", [this](const DialogOpenArgs& args) {
            auto form = std::make_unique<CFormAnswer>();
            ApplyDialogOpenArgs(*form, args);
            formArgs.push_back(args);
            for (const auto& [name, value] : formValues)
                form->m_record.SetValue(name.c_str(), value.c_str());
            return std::unique_ptr<CMyDialog>(std::move(form));
        });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CRZFinanceVerificationBaseInfoDlg", {});
        platform::test::ClearModalScript();
        owner.DestroyWindow();
        client.Stop();
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }
    std::unique_ptr<CRZTMSFinanceShippingOrderBatchVerificationDlg> Open(int code, const char* field = "",
                                                                         const char* caption = "")
    {
        auto dlg = std::make_unique<CRZTMSFinanceShippingOrderBatchVerificationDlg>(&owner);
        dlg->m_feeCode = code;
        dlg->m_feeField = field;
        dlg->m_feeCaption = caption;
        dlg->SetDialogSize(1400, 800);
        EXPECT_TRUE(dlg->Create(CRZBaseDlg::kEmptyTemplate, &owner));
        return dlg;
    }
    // How many of the six month waybills picked the left list offers; its other rows are the
    // branch's other waybills still owing.
    static int PickedOffered(CMyDialog& dlg)
    {
        CMyListCtrl* source = Grid(dlg, kBatchSource);
        int offered = 0;
        for (int pos = 0; source != nullptr && pos < source->GetItemCount(); ++pos) {
            const std::string id = source->GetItemData(source->GetRowId(pos))->GetValue("id").str();
            offered += id.size() == 5 && id.rfind("8000", 0) == 0 && id[4] >= '1' && id[4] <= '6' ? 1 : 0;
        }
        return offered;
    }
    static CMyListCtrl* Grid(CMyDialog& dlg, const char* name)
    {
        CControlItem* list = dlg.FindItem(name);
        return list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Queries, then moves every document to the right list.
    void QueryAndPickAll(CRZTMSFinanceShippingOrderBatchVerificationDlg& dlg)
    {
        // The consignors' look-up of the dialog's start is answered before the list is arranged.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryConsignorName").empty(); }, 10000));
        ArrangeListReply(fake, kWaybillRecords, kMonthWaybills);
        dlg.OnCommandId(0, 1978);
        CMyListCtrl* source = Grid(dlg, kBatchSource);
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return source->GetItemCount() == 6; }, 10000));
        dlg.OnCommandId(0, 1946);
        ASSERT_EQ(Grid(dlg, kBatchTarget)->GetItemCount(), 6);
    }
    // The write-off form confirmed with these values.
    void ConfirmForm()
    {
        formValues = {{"payment_type", "cash"}, {"op_time", "2026-12-17"},
                      {"receiver_name", ""},    {"accounting_voucher", ""},
                      {"remark", ""},           {"target", ""}};
        platform::test::PushModalAnswer(IDOK);
    }
    std::vector<std::vector<std::string>> SentItems(size_t call, const std::string& path = kBatchWriteOffPath)
    {
        std::vector<std::vector<std::string>> sent;
        const auto calls = fake.CallsTo(path);
        if (calls.size() <= call)
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls[call].json.c_str(), 0);
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string> fields;
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
                sent.push_back(fields);
            }
        }
        return sent;
    }

    ItemWindowsScope itemWindows;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    BatchSession session;
    CWnd owner;
    std::vector<std::pair<std::string, std::string>> formValues;
    std::vector<DialogOpenArgs> formArgs;
};
