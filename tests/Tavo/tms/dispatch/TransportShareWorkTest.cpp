// A freight typed on the transport form over a thousand lines: the share writes every line, each
// written cell comes back as a cell change, and still the fee is shared once and the form's
// totals are copied once, when the changes have all been taken.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/dispatch/DispatchCreators.h"
#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"
#include "src/numbers/FixedPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The transport editor with its line adding in reach of the test.
class ManyLineTransportDlg : public CRZTMSTransportDlg
{
  public:
    using CRZTMSTransportDlg::CRZTMSTransportDlg;
    void AddSampleLine(int orderId, const char* weight)
    {
        auto record = std::make_unique<CRZTable>();
        record->SetValue("order_id", std::to_string(orderId).c_str());
        record->SetValue("t_number", ("T" + std::to_string(orderId)).c_str());
        record->SetValue("piece", "1");
        record->SetValue("weight", weight);
        record->SetValue("volume", "0.5");
        AddLine(std::move(record));
    }
};

class TransportShareWorkTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        RegisterDispatchCreators();
    }
    // A new main-haul transport, its share types loaded.
    void Open(ManyLineTransportDlg& editor)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = true;
        args.mode = 15;
        args.SetField("t_t", "m");
        ApplyDialogOpenArgs(editor, args);
        editor.m_legMode = args.mode;
        ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeShareType").empty(); },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    static CMyListCtrl* LinesOf(ManyLineTransportDlg& editor)
    {
        CControlItem* list = editor.FindItemIn("", CRZTMSTransportDlg::kLines);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
};

TEST_F(TransportShareWorkTest, AFeeTypedIntoALineMakesItsTotalAndTheFormsTotals)
{
    ManyLineTransportDlg editor(&host);
    Open(editor);
    editor.AddSampleLine(90001, "2");
    editor.AddSampleLine(90002, "3");
    CMyListCtrl* grid = LinesOf(editor);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // Each line's other fee as its cell editor commits it: the cell tells the editor.
    grid->SetItemTextByName(grid->GetRowId(0), "r_other_fee", "30", 1);
    grid->SetItemTextByName(grid->GetRowId(1), "r_other_fee", "12.5", 1);
    const auto cents = [](const CString& text) { return ParseFixedPoint(text.str().c_str(), 2); };
    const auto lineTotal = [&](int pos) {
        return cents(grid->GetItemTextByName(grid->GetRowId(pos), "r_total_fee"));
    };
    CControlItem* other = editor.FindItemIn(CRZTMSTransportDlg::kTable, "r_other_fee");
    CControlItem* total = editor.FindItemIn(CRZTMSTransportDlg::kTable, "r_total_fee");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return cents(total->GetValue()) == 4250; }, 10000))
        << total->GetValue().str();
    EXPECT_EQ(lineTotal(0), 3000);
    EXPECT_EQ(lineTotal(1), 1250);
    EXPECT_EQ(cents(other->GetValue()), 4250);
    editor.DestroyWindow();
}

TEST_F(TransportShareWorkTest, AFreightOverAThousandLinesIsSharedOnceAndTotalledOnce)
{
    ManyLineTransportDlg editor(&host);
    Open(editor);

    constexpr int kLines = 1000;
    for (int i = 0; i < kLines; ++i)
        editor.AddSampleLine(90001 + i, i % 3 == 0 ? "1.5" : "2.25");
    CMyListCtrl* grid = LinesOf(editor);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), kLines);
    EXPECT_TRUE(WaitUntilDone());

    const int sharesBefore = editor.SharePasses();
    const int totalsBefore = editor.TotalsPasses();
    // The freight field takes a new amount and tells the editor, as its change notice does.
    CControlItem* freight = editor.FindItemIn(CRZTMSTransportDlg::kTable, "r_freight");
    ASSERT_NE(freight, nullptr);
    freight->SetValue("12345.67");
    editor.OnItemModified(0, freight->id);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor.TotalsPasses() > totalsBefore; }, 20000));
    // Whatever the cell changes still queued would do has been done by now.
    EXPECT_TRUE(WaitUntilDone());

    EXPECT_EQ(editor.SharePasses() - sharesBefore, 1);
    EXPECT_EQ(editor.TotalsPasses() - totalsBefore, 1);
    INT64 cents = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        cents += ParseFixedPoint(grid->GetItemTextByName(grid->GetRowId(pos), "r_freight").str().c_str(), 2);
    EXPECT_EQ(cents, 1234567);
    // The form shows the lines' total, which is the freight typed.
    EXPECT_EQ(ParseFixedPoint(freight->GetValue().str().c_str(), 2), 1234567);
    editor.DestroyWindow();
}

} // namespace
