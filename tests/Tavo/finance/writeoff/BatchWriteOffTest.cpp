// The batch write-off on the waybill dialog against the fake service: the fee kind's title,
// field, list names and notice; the query; the request the write-off sends; and each document
// booked exactly once, whatever happens to the reply.

#include "Tavo/finance/writeoff/BatchVerificationCreators.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeoff/BatchWriteOffFixture.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// The list names carry the fee key in capitals with no separator: insurance gives a source list
// ending in ORDERINSURANCE. When there is no fee, as for 1798, the ending stays empty, the title
// loses its second half and the notice keeps a pair of empty brackets.
TEST_F(BatchWriteOffTest, TheFeeKindNamesTitleFieldListsAndNotice)
{
    struct Case {
        // Code 0 is the case where the fee comes from the other two arguments: field supplies the
        // key, fee_1, and caption the wording for title and notice. The other rows leave both
        // empty and let the code decide.
        int code;
        const char* field;
        const char* caption; // UTF-8
        const char* title;
        const char* fee;
        const char* source;
        const char* notice;
    };
    const Case cases[] = {
        {1775, "", "", "托运单核销 -- 月结核销", "monthly", kBatchSource,
         "挑选托运单到右边列表进行【月结】核销"},
        {1796, "", "", "托运单核销 -- 保费核销", "insurance",
         "FINANCE_VERIFICATION_SOURCE_LIST_RZ_SHIPPING_ORDERINSURANCE",
         "挑选托运单到右边列表进行【保费】核销"},
        {0, "fee_1", "\xE8\xB4\xB9\xE7\x94\xA8\x31", "--费用1核销", "fee_1",
         "FINANCE_VERIFICATION_SOURCE_LIST_RZ_SHIPPING_ORDERFEE_1", "挑选托运单到右边列表进行【费用1】核销"},
        {1798, "", "", "托运单核销", "", "FINANCE_VERIFICATION_SOURCE_LIST_RZ_SHIPPING_ORDER",
         "挑选托运单到右边列表进行【】核销"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto dlg = Open(c.code, c.field, c.caption);
        EXPECT_EQ(dlg->m_captionText, c.title);
        EXPECT_EQ(dlg->m_feeField, c.fee);
        EXPECT_NE(dlg->FindItem(c.source), nullptr);
        // The assertion stops the test here, because the next line reads through the pointer.
        ASSERT_NE(dlg->FindItem("notice"), nullptr);
        EXPECT_EQ(dlg->FindItem("notice")->displayname, c.notice);
        // The hidden conditions name the fee.
        EXPECT_EQ(dlg->GetItemValue(dlg->m_queryContainerName, "fee_type"), c.fee);
        dlg->DestroyWindow();
    }
}

// Six documents are picked and two have something to write off, so one request with two items goes
// out and four stay on the right. The second press is made before any message is pumped, which
// means the reply to the first cannot have been handled yet.
TEST_F(BatchWriteOffTest, OnlyOutstandingAmountsAboveZeroAreWrittenOffOnce)
{
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    // A second press while the first is on its way sends nothing.
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    // The second press must not open the form, as the single entry in formArgs shows further down.
    // Whatever its confirmation left in the script is dropped here so that no later box takes it.
    platform::test::ClearModalScript();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kBatchTarget)->GetItemCount() == 4; }, 10000));
    // Checked after the right list has shrunk to 4 rows (6 picked less 2 booked), so the first
    // request has had its reply and a second one would show in the count.
    ASSERT_EQ(fake.CallsTo(kBatchWriteOffPath).size(), 1u);
    const auto sent = SentItems(0);
    // An assertion rather than an expectation, since the lines below index both items.
    ASSERT_EQ(sent.size(), 2u);
    // In the order the right list shows them, the last picked on top.
    EXPECT_EQ(sent[0][0], "bill_id=80006");
    EXPECT_EQ(sent[1][0], "bill_id=80001");
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "amount=250.50"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "fee_type=monthly"), sent[0].end());
    // The form is told the table's kind, layout and close right.
    ASSERT_EQ(formArgs.size(), 1u);
    EXPECT_EQ(formArgs[0].GetField("order_kind"), "shipping_order");
    EXPECT_EQ(formArgs[0].GetField("close_right"), "rz_shipping_order_close");
    // Booked once each; the documents without an outstanding amount stay in the right list.
    EXPECT_EQ(fake.WriteOffBookings(),
              (std::map<std::string, int>{{"80001|monthly", 1}, {"80006|monthly", 1}}));
    dlg->DestroyWindow();
}

// A write-off whose reply is lost or unreadable: the service booked the documents, so they
// leave the right list and the left list is read again rather than offering them twice.
class BatchUnknownOutcomeTest : public BatchWriteOffTest, public ::testing::WithParamInterface<FakeFault>
{
};

// The service has booked the two documents but the dialog cannot know it. It has to treat them as
// sent, drop them from the right list and query again. Keeping them, as it does after a refusal,
// would let a second press book them twice.
TEST_P(BatchUnknownOutcomeTest, OffersTheSentDocumentsNoMore)
{
    fake.FailPath(kBatchWriteOffPath, GetParam(), 1);
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    // Counted after the first load, so that a higher number later can only come from a query made
    // after the write-off.
    const size_t queries = fake.CallsTo("/api/queryRZSOrderUnpayFee").size();
    ConfirmForm();
    // Scripted answers are used in the order they were pushed: the form opens first, the warning
    // follows when the reply fails.
    platform::test::PushModalAnswer(IDOK); // the failure's warning
    dlg->OnCommandId(0, 1528);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Grid(*dlg, kBatchTarget)->GetItemCount() == 4; }, 15000));
    // This shows that the new query has reached the service, not that its answer is in the list.
    // The wait for the dialog to finish has to come before the left list is judged.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderUnpayFee").size() > queries; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    // Read again, the service owes nothing more for the two booked documents, and the other
    // four are still picked: the left list offers none of them.
    EXPECT_EQ(PickedOffered(*dlg), 0);
    // Pressed again, nothing is left to book.
    ConfirmForm();
    dlg->OnCommandId(0, 1528);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    // Still the one call from the first press. The map below checks the same from the service's
    // side: an extra document, a missing one or a count of 2 would make it differ.
    EXPECT_EQ(fake.CallsTo(kBatchWriteOffPath).size(), 1u);
    EXPECT_EQ(fake.WriteOffBookings(),
              (std::map<std::string, int>{{"80001|monthly", 1}, {"80006|monthly", 1}}));
    dlg->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(LostReplies, BatchUnknownOutcomeTest,
                         ::testing::Values(FakeFault::CutConnection, FakeFault::Malformed,
                                           FakeFault::Truncated));

// A service error is a definite answer, unlike a lost reply: nothing is taken off the right list
// and all six rows remain, where the unknown outcome leaves four.
TEST_F(BatchWriteOffTest, ARefusalKeepsThePickedDocumentsForAnotherTry)
{
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    fake.FailPath(kBatchWriteOffPath, FakeFault::ServiceError, 1);
    ConfirmForm();
    platform::test::PushModalAnswer(IDOK); // the failure's warning
    dlg->OnCommandId(0, 1528);
    // The call is counted when it arrives, before the dialog has dealt with the refusal, so the
    // test also waits for the dialog to finish before it counts the rows.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo(kBatchWriteOffPath).size() == 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(Grid(*dlg, kBatchTarget)->GetItemCount(), 6);
    dlg->DestroyWindow();
}

// An account set of "0" counts as none chosen. The form itself is accepted with OK, so the refusal
// comes after it has closed, as a warning that takes the second scripted answer.
TEST_F(BatchWriteOffTest, WithoutPaymentTypeOrAccountSetNothingIsSent)
{
    auto dlg = Open(1775);
    QueryAndPickAll(*dlg);
    // Set here instead of through ConfirmForm, because the form has to come back with both fields
    // unfilled.
    formValues = {{"payment_type", ""}, {"account_set_id", "0"}};
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAnswer(IDOK); // the warning
    dlg->OnCommandId(0, 1528);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_TRUE(fake.CallsTo(kBatchWriteOffPath).empty());
    EXPECT_EQ(Grid(*dlg, kBatchTarget)->GetItemCount(), 6);
    dlg->DestroyWindow();
}

TEST_F(BatchWriteOffTest, TheDialogShowsBothListsAndItsNotice)
{
    auto dlg = Open(1775);
    dlg->ShowWindow(SW_SHOW);
    QueryAndPickAll(*dlg);
    dlg->OnCommandId(0, 1947);
    const platform::test::Snapshot shot = platform::test::RenderWindow(dlg->m_hWnd);
    // With the variable set, the picture is also written to the path it holds. The result of
    // saving is ignored, so a path that cannot be written does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_BATCH_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_GT(shot.width, 0);
    dlg->DestroyWindow();
}

} // namespace

namespace
{

// A value the query sent, wherever its condition carries it; "-" when it is not there.
std::string SentValue(const CAPPParamItem& node, const std::string& name)
{
    // Searches depth first and returns the first hit. A condition may sit in the request in two
    // shapes, as a node that bears the name itself or as a node with a name child and a value
    // child, and either may be nested at any depth.
    for (const auto& child : node.children) {
        if (child->name == name)
            return child->value;
        // A node holding name "is_closed" and value "0" yields "0", although the node's own name
        // is something else.
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        // A "-" from below means that this branch does not have it, so the loop goes on to the
        // next sibling instead of returning.
        if (const std::string inner = SentValue(*child, name); inner != "-")
            return inner;
    }
    return "-";
}

TEST_F(BatchWriteOffTest, EveryTableQueriesItsPathWithItsFilterBar)
{
    // The dialogs below are made by class name, which needs their creators registered first.
    RegisterBatchVerificationCreators();
    struct Case {
        const char* dialog;
        int code;
        // Chooses the side of a distribution: code 1677 asks for c_total_fee with dcMode 1 and for
        // o_total_fee with 0, and title, query words and station filter change with it.
        int dcMode;
        const char* title;
        const char* fee;
        const char* path;
        const char* words; // "-": none sent
        std::vector<const char*> filters;
    };
    // A code has its meaning within its dialog: 1677 is a distribution fee in one and r_total_fee
    // in the order expense one. A new row therefore needs dialog, code and dcMode together.
    const Case cases[] = {
        {"CRZTMSFinanceTransportOrderBatchVerificationDlg",
         1890,
         0,
         "大车核销 -- 油卡核销",
         "oil_card",
         "/api/queryRZTransportOrderUnpayFee",
         "fee|finance",
         {"driver_name", "vehicle_number"}},
        {"CRZTMSFinanceTransferOrderBatchVerificationDlg",
         1790,
         0,
         "中转核销 -- 代收货款核销",
         "c_collection_fee",
         "/api/queryRZTransferOrderUnpayFee",
         "fee|finance",
         {"carrier_name"}},
        {"CRZTMSFinanceDistributionBatchVerificationDlg",
         1677,
         1,
         "分流收核销 -- 分流费核销",
         "c_total_fee",
         "/api/queryRZDistributionFeeUnpay",
         "dest|dest",
         {"dispatch_station_name"}},
        {"CRZTMSFinanceDistributionBatchVerificationDlg",
         1677,
         0,
         "分流支核销 -- 分流费核销",
         "o_total_fee",
         "/api/queryRZDistributionFeeUnpay",
         "origin",
         {"dest_station_name"}},
        {"CRZTMSFinanceDispatchBatchVerificationDlg",
         1828,
         0,
         "派车单核销 -- 司机运费核销",
         "r_freight",
         "/api/queryDispatchUnpayFee",
         "fee|finance",
         {"driver_name"}},
        {"CRZTMSFinanceDispatchBatchVerificationDlg",
         1774,
         0,
         "派车单核销 -- 现付核销",
         "prepay",
         "/api/queryDispatchUnpayFee",
         "fee|finance",
         {"consignor_name", "creator"}},
        {"CRZFinanceWMSOrderPBatchVeificationDlg",
         1775,
         0,
         "仓储物流费核销 -- 月结核销",
         "monthly",
         "/api/queryWMSOrderUnpay",
         "-",
         {"customer_name"}},
        {"CRZTMSFinanceTOrderBatchVerificationDlg",
         1680,
         0,
         "订单核销 -- 订单收入核销",
         "total_fee",
         "/api/queryRZTOrderUnpay",
         "fee|finance",
         {"customer_name"}},
        {"CRZTMSFinanceTOrderExpenseBatchVerificationDlg",
         1677,
         0,
         "订单支出核销 -- 订单支出费核销",
         "r_total_fee",
         "/api/queryRZTOrderExpenseUnpay",
         "order",
         {"supplier"}},
        {"CRZTMSFinanceTransportExpenseBatchVerificationDlg",
         1681,
         0,
         "出车报销费用核销 -- 出车报销费用核销",
         "amount",
         "/api/queryRZTransportExpenseUnpay",
         "order",
         {"claimant"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.code));
        DialogOpenArgs args;
        args.owner = &owner;
        args.width = 1400;
        args.height = 800;
        args.mode = c.code;
        args.dcMode = c.dcMode;
        std::unique_ptr<CMyDialog> dlg = CreateDialogByName(c.dialog, args);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->Create(CRZBaseDlg::kEmptyTemplate, &owner));
        EXPECT_EQ(dlg->m_captionText, c.title);
        for (const char* filter : c.filters)
            EXPECT_NE(dlg->FindItemIn(dlg->m_queryContainerName, filter), nullptr) << filter;
        // Several rows share a path, the two distribution rows among them, so earlier calls are
        // already there. Waiting for more than this count makes the last call the one this row
        // sent.
        const size_t before = fake.CallsTo(c.path).size();
        dlg->OnCommandId(0, 1978);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        CAPPParamItem sent;
        const std::string json = fake.CallsTo(c.path).back().json;
        (void)ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size()));
        EXPECT_EQ(SentValue(sent, "rz_query_type"), c.words);
        EXPECT_EQ(SentValue(sent, "is_closed"), "0");
        // The WMS orders are asked for by their closing alone.
        if (std::string(c.dialog) != "CRZFinanceWMSOrderPBatchVeificationDlg") {
            EXPECT_EQ(SentValue(sent, "fee_type"), c.fee);
            // The name of the flag is built from the fee: oil_card is asked for as
            // is_oil_card_closed with "0", which leaves out documents whose fee is already closed.
            EXPECT_EQ(SentValue(sent, std::string("is_") + c.fee + "_closed"), "0");
        }
        dlg->DestroyWindow();
    }
}

// A waybill has a column for each of many fees. The list built for code 1776 must keep collect and
// the general columns such as number, and drop the columns that belong to other fees.
TEST_F(BatchWriteOffTest, TheWaybillListsKeepOnlyTheCurrentFee)
{
    auto dlg = Open(1776);
    const CControlItem* source = dlg->FindItem("FINANCE_VERIFICATION_SOURCE_LIST_RZ_SHIPPING_ORDERCOLLECT");
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source->FindItemSz("collect"), nullptr);
    EXPECT_NE(source->FindItemSz("number"), nullptr);
    for (const char* fee : {"prepay", "monthly", "rebate", "n_monthly", "v_prepay", "is_rebate_paid"})
        EXPECT_EQ(source->FindItemSz(fee), nullptr) << fee;
    dlg->DestroyWindow();
}

} // namespace
