// The expense-claim and drayage-goods batch write-offs against the fake service: their titles,
// fields, list names and columns by fee kind, their filter bars, queries and requests; and the
// batch write-off's answers that say nothing booked (401) or say nothing at all (time-out).

#include "Tavo/finance/writeoff/BatchVerificationCreators.h"
#include "Tavo/finance/writeoff/RZFinanceDispatchExpenseBatchVerificationDlg.h"
#include "Tavo/finance/writeoff/RZFinanceDrayageV1BatchVerificationDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeoff/BatchWriteOffFixture.h"
#include "tests/support/FakeServiceFleetClaimChain.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{

constexpr const char* kExpenseSource = "FINANCE_VERIFICATION_SOURCE_LIST_DISPATCH_EXPENSE";
constexpr const char* kExpenseTarget = "FINANCE_VERIFICATION_DEST_LIST_DISPATCH_EXPENSE";
constexpr const char* kExpensePath = "/api/verificationExpense";
constexpr const char* kGoodsPath = "/api/v1/insertRZDrayageVerification";

class BatchMembersTest : public BatchWriteOffTest
{
  protected:
    template <class Dialog> std::unique_ptr<Dialog> OpenMember(int code)
    {
        auto dlg = std::make_unique<Dialog>(&owner);
        dlg->m_feeCode = code;
        dlg->m_record.SetValue("department_id", "12");
        dlg->SetDialogSize(1400, 800);
        EXPECT_TRUE(dlg->Create(CRZBaseDlg::kEmptyTemplate, &owner));
        return dlg;
    }
    static std::vector<std::string> Columns(const CMyDialog& dlg, const char* list)
    {
        std::vector<std::string> names;
        if (const CControlItem* item = dlg.FindItem(list)) {
            // The grid's own sequence column leads every list.
            for (const CControlItem* column : item->GetChildren())
                if (column->name != "sequence")
                    names.push_back(column->name.str());
        }
        return names;
    }
    // Queries the dialog's source list and moves every row to the right.
    void PickAll(CRZFinanceBatchVefificationDlg& dlg, const char* path, int rows)
    {
        const size_t before = fake.CallsTo(path).size();
        dlg.OnCommandId(0, 1978);
        CMyListCtrl* source = Grid(dlg, dlg.SourceListName().str().c_str());
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo(path).size() > before && source->GetItemCount() == rows; }, 10000));
        dlg.OnCommandId(0, 1946);
        ASSERT_EQ(Grid(dlg, dlg.TargetListName().str().c_str())->GetItemCount(), rows);
    }
    static bool Has(const std::vector<std::string>& fields, const std::string& field)
    {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
    static std::string Field(const std::vector<std::string>& fields, const std::string& name)
    {
        for (const std::string& field : fields) {
            if (field.rfind(name + "=", 0) == 0)
                return field.substr(name.size() + 1);
        }
        return "-";
    }
};

TEST_F(BatchMembersTest, ExpenseClaimsWriteOffTheClaimedAmountWithTheirSevenColumns)
{
    auto dlg = OpenMember<CRZFinanceDispatchExpenseBatchVerificationDlg>(1681);
    EXPECT_EQ(dlg->m_captionText, "费用报销核销 -- 报销费用核销");
    EXPECT_EQ(dlg->m_feeField, "amount");
    EXPECT_EQ(dlg->FindItem("notice")->displayname, "挑选到右边列表进行【费用报销】核销");
    const std::vector<std::string> columns = {"op_date", "o_number", "claimant", "fee_name",
                                              "price",   "amount",   "remark"};
    EXPECT_EQ(Columns(*dlg, kExpenseSource), columns);
    EXPECT_EQ(Columns(*dlg, kExpenseTarget), columns);
    // The claimants of the period are looked up when the dialog starts.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryExpenseClaimant").empty(); }, 10000));
    const CControlItem* claimant = dlg->FindItemIn(dlg->m_queryContainerName, "claimant");
    ASSERT_NE(claimant, nullptr);
    EXPECT_EQ(claimant->type, "combo");
    EXPECT_EQ(dlg->GetItemValue(dlg->m_queryContainerName, "is_amount_closed"), "0");
    dlg->DestroyWindow();
}

// Three claimed expense lines as the service listed them, one already written off in full.
constexpr const char8_t* kClaimedLines =
    u8R"({"code":"0","items":[)"
    u8R"({"id":"83001","o_number":"BX2612100001","op_date":"2026-12-10","claimant":"孙伟","fee_name":"过路费","price":"75.30","amount":"75.30","n_amount":"75.30","v_amount":"0.00","remark":"杭甬高速","department_id":"12"},)"
    u8R"({"id":"83002","o_number":"BX2612110002","op_date":"2026-12-11","claimant":"周杰","fee_name":"加油费","price":"7.85","amount":"420.00","n_amount":"0.00","v_amount":"420.00","remark":"","department_id":"12"},)"
    u8R"({"id":"83003","o_number":"BX2612120003","op_date":"2026-12-12","claimant":"孙伟","fee_name":"停车费","price":"20.00","amount":"40.00","n_amount":"40.00","v_amount":"0.00","remark":"两晚","department_id":"12"})"
    u8R"(]})";

TEST_F(BatchMembersTest, AClaimWithNothingOutstandingIsPickedButNeverSentAndEachClaimCarriesItsClaimant)
{
    auto dlg = OpenMember<CRZFinanceDispatchExpenseBatchVerificationDlg>(1681);
    // The claimants' look-up of the dialog's start is answered before the list is arranged.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryExpenseClaimant").empty(); }, 10000));
    ArrangeListReply(fake, kFleetClaimLineRecords, kClaimedLines);
    PickAll(*dlg, "/api/queryExpenseUnpay", 3);
    CAPPParamItem query;
    const std::string json = fake.CallsTo("/api/queryExpenseUnpay").back().json;
    (void)ParseJsonText(&query, json.c_str(), static_cast<int>(json.size()));
    EXPECT_NE(json.find("\"order\""), std::string::npos);
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kExpenseTarget)->GetItemCount() == 1; }, 10000));
    const auto sent = SentItems(0, kExpensePath);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& item : sent) {
        EXPECT_EQ(Field(item, "fee_type"), "amount");
        // The bar named no claimant: each claim books to its own.
        EXPECT_EQ(Field(item, "target"), reinterpret_cast<const char*>(u8"孙伟"));
        EXPECT_NE(Field(item, "bill_id"), "83002");
    }
    ASSERT_EQ(formArgs.size(), 1u);
    EXPECT_EQ(formArgs[0].GetField("order_kind"), "dispatch_expense");
    EXPECT_EQ(formArgs[0].GetField("close_right"), "fleet_expense_close");
    // The service holds the two lines written off in full, and the third as it was.
    const auto written = [&](const char* id) {
        return fake.RecordStore().Find(kFleetClaimLineRecords, id)->at("v_amount");
    };
    EXPECT_EQ(written("83001"), "75.30");
    EXPECT_EQ(written("83002"), "420.00");
    EXPECT_EQ(written("83003"), "40.00");
    dlg->DestroyWindow();
}

TEST_F(BatchMembersTest, TheDrayageGoodsListsKeepTheMoneyColumnsThatNameTheFeeKind)
{
    struct Case {
        int code;
        const char* title;
        const char* fee;
        const char* source;
        std::vector<const char*> kept;
        std::vector<const char*> gone;
    };
    const Case cases[] = {
        {1898,
         "短驳核销 -- 卸货费核销",
         "d_unloading_fee",
         "FINANCE_VERIFICATION_SOURCE_LIST_RZ_DRAYAGE_ORDER_RELATE_GOODSD_UNLOADING_FEE",
         {"d_unloading_fee", "n_d_unloading_fee", "v_d_unloading_fee", "number", "remark"},
         {"d_freight", "n_d_freight", "v_d_loading_fee", "d_damaged_fee"}},
        {1834,
         "短驳核销 -- 运费核销",
         "d_freight",
         "FINANCE_VERIFICATION_SOURCE_LIST_RZ_DRAYAGE_ORDER_RELATE_GOODSD_FREIGHT",
         {"d_freight", "n_d_freight", "v_d_freight"},
         {"d_unloading_fee", "n_d_loading_fee", "d_c_collection_fee"}},
        // Damages prune nothing: every line fee stays.
        {1784,
         "",
         "d_damaged_fee",
         "",
         {"d_freight", "d_unloading_fee", "d_damaged_fee", "n_d_damaged_fee"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto dlg = OpenMember<CRZFinanceDrayageV1BatchVerificationDlg>(c.code);
        if (*c.title != '\0') {
            EXPECT_EQ(dlg->m_captionText, c.title);
        }
        EXPECT_EQ(dlg->m_feeField, c.fee);
        if (*c.source != '\0') {
            EXPECT_EQ(dlg->SourceListName(), c.source);
        }
        const std::vector<std::string> columns = Columns(*dlg, dlg->SourceListName().str().c_str());
        for (const char* name : c.kept)
            EXPECT_TRUE(Has(columns, name)) << name;
        for (const char* name : c.gone)
            EXPECT_FALSE(Has(columns, name)) << name;
        // Both lists show the same columns.
        EXPECT_EQ(Columns(*dlg, dlg->TargetListName().str().c_str()), columns);
        dlg->DestroyWindow();
    }
}

TEST_F(BatchMembersTest, AContainsTestKeepsEveryColumnHoldingTheKeptName)
{
    // "other_fee" keeps the line's "d_other_fee" family; "collection_fee" the collection fee's.
    EXPECT_STREQ(CRZFinanceDrayageV1BatchVerificationDlg::KeptFeeName(1793), "other_fee");
    EXPECT_STREQ(CRZFinanceDrayageV1BatchVerificationDlg::KeptFeeName(1790), "collection_fee");
    EXPECT_EQ(CRZFinanceDrayageV1BatchVerificationDlg::KeptFeeName(1784), nullptr);
    CRZFinanceDrayageV1BatchVerificationDlg dlg(&owner);
    dlg.m_feeCode = 1793;
    CControlItem list;
    for (const char* name : {"number", "d_freight", "d_other_fee", "n_d_other_fee", "v_d_other_fee",
                             "total_fee", "n_d_freight", "v_d_freight"})
        (void)list.AddItem(name, name, nullptr, std::string(name) == "number" ? "string" : "money", "edit",
                           0);
    dlg.PruneFeeKindColumns(&list);
    std::vector<std::string> left;
    for (const CControlItem* column : list.GetChildren())
        left.push_back(column->name.str());
    EXPECT_EQ(left, (std::vector<std::string>{"number", "d_other_fee", "n_d_other_fee", "v_d_other_fee",
                                              "total_fee"}));
}

TEST_F(BatchMembersTest, TheDrayageBarHasDriverVehicleAndOneDepartmentAndTheLinesAreBookedOnce)
{
    auto dlg = OpenMember<CRZFinanceDrayageV1BatchVerificationDlg>(1834);
    for (const char* name : {"driver_name", "vehicle_number", "department_id"})
        EXPECT_NE(dlg->FindItemIn(dlg->m_queryContainerName, name), nullptr) << name;
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryRZDrayageOrderDriver").empty(); }, 10000));
    // The runs' lines whose drayage freight is open, each booked once: the five of the day's runs,
    // the ten of the drayage statements' runs, the six of the v1 drayage statements' runs and two
    // of the write-off samples (the third's is closed).
    std::map<std::string, int> booked;
    for (int line = 68301; line <= 68310; ++line)
        booked[std::to_string(line) + "|d_freight"] = 1;
    for (int line = 67101; line <= 67106; ++line)
        booked[std::to_string(line) + "|d_freight"] = 1;
    for (const char* line : {"92001", "92002", "92003", "92004", "92005", "96911", "96913"})
        booked[std::string(line) + "|d_freight"] = 1;
    PickAll(*dlg, "/api/v1/queryRZDrayageUnpayFee", static_cast<int>(booked.size()));
    const std::string query = fake.CallsTo("/api/v1/queryRZDrayageUnpayFee").back().json;
    EXPECT_NE(query.find("fee|finance"), std::string::npos);
    EXPECT_NE(query.find("is_d_freight_closed"), std::string::npos);
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Grid(*dlg, dlg->TargetListName().str().c_str())->GetItemCount() == 0; }, 10000));
    const auto sent = SentItems(0, kGoodsPath);
    ASSERT_EQ(sent.size(), booked.size());
    for (const auto& item : sent)
        EXPECT_EQ(Field(item, "fee_type"), "d_freight");
    EXPECT_EQ(formArgs.at(0).GetField("close_right"), "v1_drayage_close");
    EXPECT_EQ(fake.WriteOffBookings(), booked);
    dlg->DestroyWindow();
}

TEST_F(BatchMembersTest, BothDialogsOpenThroughTheFactory)
{
    RegisterBatchVerificationCreators();
    RegisterFormAnswer();
    for (const char* name :
         {"CRZFinanceDispatchExpenseBatchVerificationDlg", "CRZFinanceDrayageV1BatchVerificationDlg"}) {
        DialogOpenArgs args;
        args.owner = &owner;
        args.mode = 1681;
        std::unique_ptr<CMyDialog> dlg = CreateDialogByName(name, args);
        ASSERT_NE(dlg, nullptr) << name;
        EXPECT_EQ(static_cast<CRZFinanceBatchVefificationDlg*>(dlg.get())->m_feeCode, 1681);
    }
}

// A session that ran out: the service booked nothing, so the picked documents stay, and the next
// press books them once.
TEST_F(BatchWriteOffTest, AnExpiredSessionBooksNothingAndTheDocumentsStayForTheNextPress)
{
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    fake.QueueFault(FakeFault::Unauthorized);
    ConfirmForm();
    platform::test::PushModalAnswer(IDOK); // the failure's warning
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo(kBatchWriteOffPath).size() == 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(Grid(*dlg, kBatchTarget)->GetItemCount(), 6);
    EXPECT_TRUE(fake.WriteOffBookings().empty());
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kBatchTarget)->GetItemCount() == 4; }, 10000));
    EXPECT_EQ(fake.CallsTo(kBatchWriteOffPath).size(), 2u);
    EXPECT_EQ(fake.WriteOffBookings(),
              (std::map<std::string, int>{{"80001|monthly", 1}, {"80006|monthly", 1}}));
    dlg->DestroyWindow();
}

// An answer that never comes after the service booked: the documents leave the right list and
// the left one is read again, as after any other unknown outcome.
TEST_F(BatchWriteOffTest, ATimedOutWriteOffOffersTheSentDocumentsNoMore)
{
    fake.FailPath(kBatchWriteOffPath, FakeFault::Silent, 1);
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    const size_t queries = fake.CallsTo("/api/queryRZSOrderUnpayFee").size();
    ConfirmForm();
    platform::test::PushModalAnswer(IDOK); // the failure's warning
    dlg->OnCommandId(0, 1528);
    // The client gives up: its time runs out as the service holds the write-off.
    ASSERT_TRUE(TimeOutHeldRequests(fake.Server(), kBatchWriteOffPath));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kBatchTarget)->GetItemCount() == 4; }, 20000));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderUnpayFee").size() > queries; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(PickedOffered(*dlg), 0);
    EXPECT_EQ(fake.WriteOffBookings(),
              (std::map<std::string, int>{{"80001|monthly", 1}, {"80006|monthly", 1}}));
    dlg->DestroyWindow();
}

// A reply too large to read: the client makes up a code of its own, which must not pass for the
// service's refusal.
TEST_F(BatchWriteOffTest, AReplyTooLargeToReadCountsAsUnknownNotAsARefusal)
{
    fake.FailPath(kBatchWriteOffPath, FakeFault::Huge, 1);
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    ConfirmForm();
    platform::test::PushModalAnswer(IDOK);
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kBatchTarget)->GetItemCount() == 4; }, 20000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(fake.CallsTo(kBatchWriteOffPath).size(), 1u);
    dlg->DestroyWindow();
}

} // namespace
