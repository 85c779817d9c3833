// The claim form of a transport against the fake service: amounts from price and quantity at
// the session's precisions (zero fill, half away from zero, negative, overflow), and the save of
// the qualifying lines to the transport opened, with the form locked after it and the claims'
// own event published.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// Runs the real claim form against the fake service, with a replaceable session environment
// supplying the decimals and collecting the published events. The fixture opens the form, waits
// for its fee rows and header, then types through the grid's own change handler, so each amount
// read back has passed through the form's calculation. Decimals are set on the environment before
// a form is opened. The save tests follow the same path further, into the posted JSON, the locked
// form and the recorded events.
class ClaimEnvironment : public TOrderEnvironment
{
  public:
    int GetFeeDecimals(bool /*waybill*/) const override { return feeDecimals; }
    int GetPriceDecimals() const override { return priceDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    // Only the name and code are kept, in the order published; the save test searches this record
    // once the form has locked.
    bool PublishDataEvent(const CString& name, int code, UINT /*senderId*/,
                          CAPPParamItem* /*params*/) override
    {
        published.emplace_back(name.str(), code);
        return true;
    }
    int feeDecimals = 2;
    int priceDecimals = 3;
    bool fillZero = false;
    std::vector<std::pair<std::string, int>> published;
};

class TransportExpenseEntryTest : public TOrderPageTest
{
  protected:
    // The base set-up comes first, and claimEnv is then installed as the environment forms opened
    // later will ask. The department "7" is the value the save test expects back as department_id
    // in a sent line.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The form's fields are the program's windows: a save sends what its combos show.
        itemWindows.Install();
        InstallDialogEnvironment(&claimEnv);
        claimEnv.client = &client;
        claimEnv.departmentId = "7";
    }
    // The modal script is cleared even when a test stopped early on a failed ASSERT, so an unused
    // answer cannot reach a box opened by a later test.
    void TearDown() override
    {
        itemWindows.Restore();
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // The form as 运输管理 opens it for the transport, once its fee items and header are in.
    std::unique_ptr<CRZTMSTransportExpenseInputDlg> OpenClaim(const char* transportId = "86102")
    {
        auto form = std::make_unique<CRZTMSTransportExpenseInputDlg>(&host);
        form->m_editNew = 1;
        form->SetRecordId(transportId);
        form->SetDialogSize(900, 700);
        EXPECT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return Grid(*form) != nullptr && Grid(*form)->GetItemCount() == 8 &&
                       !form->m_record.GetValue("t_number").IsEmpty();
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return form;
    }
    static CMyListCtrl* Grid(CRZTMSTransportExpenseInputDlg& form)
    {
        return ListGridOf(
            form.FindItemIn(CRZTMSTransportExpenseInputDlg::kTable, CRZTMSTransportExpenseInputDlg::kList));
    }
    // Walks positions but returns the row id, which is what the cell calls take. A missing fee
    // records a failure and yields 0, so the caller goes on running with the test already failed.
    static int RowOfFee(CRZTMSTransportExpenseInputDlg& form, const char* feeType)
    {
        CMyListCtrl* grid = Grid(form);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("fee_type") == feeType)
                return rowId;
        }
        ADD_FAILURE() << "no fee " << feeType;
        return 0;
    }
    // The cell typed as a person types it, then the grid's change notice.
    static void Edit(CRZTMSTransportExpenseInputDlg& form, const char* feeType, const char* column,
                     const char* text)
    {
        CMyListCtrl* grid = Grid(form);
        const int rowId = RowOfFee(form, feeType);
        const ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        grid->SetItemTextByName(rowId, column, text, 0);
        const CControlItem* list =
            form.FindItemIn(CRZTMSTransportExpenseInputDlg::kTable, CRZTMSTransportExpenseInputDlg::kList);
        form.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
    // Reads the text shown in the cell, so expectations cover trailing zeros and the empty zero as
    // well as the value.
    static std::string Amount(CRZTMSTransportExpenseInputDlg& form, const char* feeType)
    {
        return Grid(form)->GetItemTextByName(RowOfFee(form, feeType), "amount").str();
    }
    ClaimEnvironment claimEnv;
    ItemWindowsScope itemWindows;
};

TEST_F(TransportExpenseEntryTest, TheAmountIsPriceTimesQuantityAtTheSessionsPrecisions)
{
    struct Case {
        int priceDecimals, feeDecimals;
        bool fillZero;
        const char* price;
        const char* quantity;
        const char* amount;
    };
    // With the quantity taken at four decimals, the product is divided by 10^(price decimals + 4 -
    // fee decimals). For 7.4567 x 3 that is 74567 x 30000 = 2,237,010,000 over 10^8, about 22.37,
    // shown as 22. For 8 x 1.2345 it is 8 x 12345 = 98,760 over 10, shown as 9.876.
    const Case cases[] = {
        {3, 2, true, "12.5", "3", "37.50"},
        {3, 2, false, "12.5", "3", "37.5"},
        // 333 x 5000 = 1,665,000; down by 10^5 is 16.65, half away from zero 17.
        {3, 2, false, "0.333", "0.5", "0.17"},
        {3, 2, false, "-12.345", "2", "-24.69"},
        {3, 2, false, "-0.333", "0.5", "-0.17"},
        {4, 0, false, "7.4567", "3", "22"},
        {0, 3, false, "8", "1.2345", "9.876"},
        // No digits: nothing to claim, and a zero shows as an empty cell.
        {3, 2, false, "abc", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.quantity);
        // Set before the form opens, so it meets the same precisions whether it asks at opening or
        // at each edit.
        claimEnv.priceDecimals = c.priceDecimals;
        claimEnv.feeDecimals = c.feeDecimals;
        claimEnv.fillZero = c.fillZero;
        auto form = OpenClaim();
        Edit(*form, "fuel_fee", "price", c.price);
        Edit(*form, "fuel_fee", "quantity", c.quantity);
        EXPECT_EQ(Amount(*form, "fuel_fee"), c.amount);
        form->DestroyWindow();
    }
}

// Both cases start from a good amount, 7.45 x 10000 = 74500, so that a kept old value can be told
// from an empty or recomputed cell.
TEST_F(TransportExpenseEntryTest, AnAmountBeyondSixtyFourBitsKeepsTheOldOneAndSaysSo)
{
    struct Case {
        const char* what;
        const char* column;
        const char* text;
    };
    // 10^14 x 10^4 is 10^18, beyond 64 bits at two decimals; the second is too long to read.
    const Case cases[] = {{"the product", "price", "99999999999999"},
                          {"the quantity", "quantity", "99999999999999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = OpenClaim();
        Edit(*form, "fuel_fee", "price", "7.45");
        Edit(*form, "fuel_fee", "quantity", "10000");
        ASSERT_EQ(Amount(*form, "fuel_fee"), "74500");
        std::vector<std::string> warnings;
        // The box runs inside the edit below, so its answer has to be queued first. Only a
        // CWarningDlg leaves its text; a different box is closed too but adds nothing, and the
        // comparison of warnings then fails.
        platform::test::PushModalAction([&warnings](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Edit(*form, "fuel_fee", c.column, c.text);
        // Drops the action if no box came up; it refers to this pass's warnings and must not
        // survive into the next.
        platform::test::ClearModalScript();
        EXPECT_EQ(Amount(*form, "fuel_fee"), "74500");
        EXPECT_EQ(warnings, std::vector<std::string>{"金额或数量过大，无法计算！"});
        form->DestroyWindow();
    }
}

TEST_F(TransportExpenseEntryTest, AProductThatFitsIsExactWithoutAWord)
{
    auto form = OpenClaim();
    // 99999999999 x 1000 fits once the product is taken in 128 bits.
    Edit(*form, "fuel_fee", "price", "99999999999");
    // At three and four decimals the factors are about 10^14 and 10^7, so the raw product, about
    // 10^21, is past 64 bits. Divided by 10^5 it is about 10^16 and fits again. No modal answer is
    // queued, since no warning is expected.
    Edit(*form, "fuel_fee", "quantity", "1000");
    EXPECT_EQ(Amount(*form, "fuel_fee"), "99999999999000");
}

TEST_F(TransportExpenseEntryTest, TheTotalFollowsEveryEditAndATypedAmountStays)
{
    auto form = OpenClaim();
    Edit(*form, "fuel_fee", "price", "7.45");
    Edit(*form, "fuel_fee", "quantity", "120");
    Edit(*form, "road_toll", "amount", "235");
    // The total is read from the form's own field, not from the grid: 7.45 x 120 = 894, plus the
    // typed 235, makes 1129.
    EXPECT_EQ(std::string(form->GetItemValue(CRZTMSTransportExpenseInputDlg::kTable, "amount").str()),
              "1129");
    // A remark refreshes the total but leaves the amount as typed.
    Edit(*form, "road_toll", "remark", "G60");
    EXPECT_EQ(Amount(*form, "road_toll"), "235");
}

// Of the eight fee rows, fuel has a computed 894, the toll a typed 235 and the tyre fee a typed
// zero. Two lines are expected, so neither the zero nor the untouched rows qualify.
TEST_F(TransportExpenseEntryTest, SaveSendsTheQualifyingLinesToTheOpenedTransportAndLocksTheForm)
{
    auto form = OpenClaim();
    Edit(*form, "fuel_fee", "price", "7.45");
    Edit(*form, "fuel_fee", "quantity", "120");
    Edit(*form, "road_toll", "amount", "235");
    Edit(*form, "tyre_fee", "amount", "0");
    form->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertTransportExpense"));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/insertTransportExpense").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u) << json;
    const CAPPParamItem& first = *items->children[0];
    std::vector<std::string> fields;
    for (const auto& field : first.children)
        fields.push_back(field->name);
    // The names are compared as a sequence, so a field added, dropped or moved in the sent line
    // fails here.
    const std::vector<std::string> order = {
        "fee_type", "amount",   "price",   "unit",         "quantity",      "fee_name", "accounting_voucher",
        "remark",   "claimant", "op_date", "transport_id", "department_id", "iseq"};
    EXPECT_EQ(fields, order);
    EXPECT_EQ(first.GetChildValue("fee_type"), "fuel_fee");
    EXPECT_EQ(first.GetChildValue("amount"), "894");
    EXPECT_EQ(first.GetChildValue("transport_id"), "86102");
    EXPECT_EQ(first.GetChildValue("department_id"), "7");
    EXPECT_EQ(items->children[1]->GetChildValue("fee_type"), "road_toll");
    EXPECT_EQ(items->children[1]->GetChildValue("iseq"), "2");
    // The reply names claims: the header keeps its transport, the form is locked until 修改.
    platform::test::PumpUntil([&] { return form->m_editNew == 0; }, 5000);
    EXPECT_EQ(form->m_editNew, 0);
    EXPECT_EQ(form->m_editModify, 0);
    EXPECT_EQ(form->TransportId(), "86102");
    EXPECT_EQ(form->m_record.GetValue("t_number"), "YS2612180002");
    EXPECT_FALSE(form->FindItemById(kCmdSave)->window->IsWindowEnabled());
    // One matching claims event is enough, but every recorded event is checked against the
    // transport's name: saving claims must not announce a change of the transport.
    bool claimsEvent = false;
    for (const auto& [name, code] : claimEnv.published) {
        claimsEvent = claimsEvent || (name == "rz_transport_expense" && code == 1);
        EXPECT_NE(name, "rz_transport");
    }
    EXPECT_TRUE(claimsEvent);
}

// Each block removes one condition and checks that the save stays silent. The first has a
// transport but a price without a quantity, hence no amount. The second has a typed amount of 235
// but the record id "0", which stands for no transport.
TEST_F(TransportExpenseEntryTest, NothingIsSentWithoutATransportOrAQualifyingLine)
{
    {
        auto form = OpenClaim();
        Edit(*form, "fuel_fee", "price", "7.45");
        form->SaveForm(0, 1901);
        form->DestroyWindow();
    }
    {
        auto form = std::make_unique<CRZTMSTransportExpenseInputDlg>(&host);
        form->m_editNew = 1;
        form->SetRecordId("0");
        form->SetDialogSize(900, 700);
        ASSERT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // OpenClaim cannot serve here, as it also waits for a transport number that this form
        // never gets; the eight fee rows are enough.
        platform::test::PumpUntil([&] { return Grid(*form) != nullptr && Grid(*form)->GetItemCount() == 8; },
                                  10000);
        Edit(*form, "road_toll", "amount", "235");
        // Without a transport there is no claimant either: its box is answered.
        platform::test::PushModalAnswer(IDOK);
        form->SaveForm(0, 1901);
        platform::test::ClearModalScript();
        form->DestroyWindow();
    }
    // Pending work is finished before the calls are counted, otherwise a post still on its way
    // would be missed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertTransportExpense").empty());
}

} // namespace
