// The statements' waybill drill-down: the path by the unpaid flag, the period only when both
// dates pass the date check, and the one editor it keeps, by dialog id, which outlives it.

#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderListDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// A waybill editor that counts the live ones and can hold unsaved input.
class CCountedWaybillEditor : public CRZBaseDlg
{
  public:
    CCountedWaybillEditor() : CRZBaseDlg(kEmptyTemplate, nullptr) { Live().insert(this); }
    ~CCountedWaybillEditor() override { Live().erase(this); }
    int IsRecordDirty() override { return dirty ? 1 : 0; }
    static std::set<CCountedWaybillEditor*>& Live()
    {
        static std::set<CCountedWaybillEditor*> live;
        return live;
    }
    bool dirty = false;
};

class WaybillQueryResultsTest : public WaybillSidePageTest
{
  protected:
    void SetUp() override
    {
        WaybillSidePageTest::SetUp();
        recorded.emplace_back("CRZTMSShippingOrderDlg");
        RegisterDialogCreator("CRZTMSShippingOrderDlg", [](const DialogOpenArgs& args) {
            auto editor = std::make_unique<CCountedWaybillEditor>();
            ApplyDialogOpenArgs(*editor, args);
            return std::unique_ptr<CMyDialog>(std::move(editor));
        });
    }
    void TearDown() override
    {
        // Editors that outlived their list are the user's to close.
        for (CCountedWaybillEditor* editor : std::set<CCountedWaybillEditor*>(CCountedWaybillEditor::Live()))
            if (editor->GetSafeHwnd() != nullptr)
                editor->SendMessage(WM_CLOSE);
        platform::test::ProcessEvents();
        WaybillSidePageTest::TearDown();
    }

    std::unique_ptr<CRZTMSShippingOrderListDlg> OpenList(bool unpaid, const CString& start,
                                                         const CString& stop, int rows)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 700;
        args.mode = unpaid ? 1 : 0;
        args.SetField("consignor_name", CString(Utf8Text(u8"杭州华联电器有限公司").c_str()));
        args.SetField("department_id", "12");
        args.SetField("rz_start_date", start);
        args.SetField("rz_stop_date", stop);
        std::unique_ptr<CMyDialog> made = CRZTMSShippingOrderListDlg::MakeForOpener(args);
        auto list = std::unique_ptr<CRZTMSShippingOrderListDlg>(
            static_cast<CRZTMSShippingOrderListDlg*>(made.release()));
        EXPECT_TRUE(list->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return list->GetMainListControl() && list->GetMainListControl()->GetItemCount() == rows; },
            10000));
        return list;
    }
    static void Activate(CRZTMSShippingOrderListDlg& list, const char* number)
    {
        CMyListCtrl* grid = list.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                grid->SetCurSel(pos);
        list.OnListActivate(0, list.FindItem(CRZTMSShippingOrderListDlg::kOrderList)->id);
        platform::test::ProcessEvents();
    }
    static CCountedWaybillEditor* Opened(const CRZTMSShippingOrderListDlg& list)
    {
        CLockGuard lock(theDialogMapLock);
        return static_cast<CCountedWaybillEditor*>(FindDialog(list.OpenedEditorId()));
    }
    std::unique_ptr<CAPPParamItem> LastQuery(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
};

} // namespace

TEST_F(WaybillQueryResultsTest, TheUnpaidFlagChoosesThePathAndTheConsignorIsAskedStrictly)
{
    const CString today = GetTodayString().c_str();
    struct PathCase {
        bool unpaid;
        const char* path;
        int rows;
    };
    for (const PathCase& c :
         {PathCase{true, "/api/queryRZSOrderUnpayFee", 2}, PathCase{false, "/api/queryRZSOrder", 3}}) {
        auto list = OpenList(c.unpaid, GetDateAfterDays(-10).c_str(), today, c.rows);
        const std::unique_ptr<CAPPParamItem> query = LastQuery(c.path);
        const CAPPParamItem& sent = *query;
        EXPECT_EQ(sent.GetChildValue("rz_query_type"), "fee|finance") << c.path;
        EXPECT_EQ(sent.GetChildValue("strict"), "1");
        EXPECT_EQ(sent.GetChildValue("department_id"), "12");
        EXPECT_EQ(sent.GetChildValue("consignor_name"), Utf8Text(u8"杭州华联电器有限公司"));
        list->DestroyWindow();
    }
}

TEST_F(WaybillQueryResultsTest, ThePeriodGoesOnlyWhenBothDatesPassTheCheck)
{
    const std::string today = GetTodayString();
    struct DateCase {
        std::string start;
        std::string stop;
        bool sent;
    };
    const DateCase cases[] = {
        {GetDateAfterDays(-5), today, true},
        {today, "", false},
        {"", today, false},
        {GetDateAfterDays(-3601), today, false},
        {GetDateAfterDays(-3600), GetDateAfterDays(3600), true},
        {today, GetDateAfterDays(3601), false},
        {"2026-02-30", today, false},
    };
    for (const DateCase& c : cases) {
        auto list = OpenList(false, c.start.c_str(), c.stop.c_str(), 3);
        const std::unique_ptr<CAPPParamItem> query = LastQuery("/api/queryRZSOrder");
        const CAPPParamItem& sent = *query;
        EXPECT_EQ(sent.FindChild("rz_start_date") != nullptr, c.sent) << c.start << " " << c.stop;
        EXPECT_EQ(sent.FindChild("rz_stop_date") != nullptr, c.sent) << c.start << " " << c.stop;
        list->DestroyWindow();
    }
}

TEST_F(WaybillQueryResultsTest, ASecondWaybillReplacesTheEditorAndTheLastOneOutlivesTheList)
{
    auto list = OpenList(false, "", "", 3);
    Activate(*list, "HZ2612180012");
    CCountedWaybillEditor* first = Opened(*list);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_record.GetValue("id"), CString("62201"));
    EXPECT_NE(first->GetSafeHwnd(), nullptr);

    Activate(*list, "HZ2612160008");
    ASSERT_EQ(CCountedWaybillEditor::Live().size(), 1u);
    CCountedWaybillEditor* second = Opened(*list);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_record.GetValue("id"), CString("62203"));

    const UINT secondId = second->GetDialogId();
    list->DestroyWindow();
    list.reset();
    platform::test::ProcessEvents();
    {
        CLockGuard lock(theDialogMapLock);
        EXPECT_EQ(FindDialog(secondId), second);
    }
    EXPECT_NE(second->GetSafeHwnd(), nullptr);
    // Closed by the user, it frees itself: no page owns it.
    second->SendMessage(WM_CLOSE);
    platform::test::ProcessEvents();
    EXPECT_TRUE(CCountedWaybillEditor::Live().empty());
}

TEST_F(WaybillQueryResultsTest, AnEditorClosedByTheUserIsNotClosedAgainByTheNextWaybill)
{
    auto list = OpenList(false, "", "", 3);
    Activate(*list, "HZ2612180012");
    CCountedWaybillEditor* first = Opened(*list);
    ASSERT_NE(first, nullptr);
    first->SendMessage(WM_CLOSE);
    platform::test::ProcessEvents();
    EXPECT_TRUE(CCountedWaybillEditor::Live().empty());
    EXPECT_EQ(Opened(*list), nullptr);

    Activate(*list, "HZ2612160008");
    ASSERT_EQ(CCountedWaybillEditor::Live().size(), 1u);
    EXPECT_EQ(Opened(*list)->m_record.GetValue("id"), CString("62203"));
}

TEST_F(WaybillQueryResultsTest, UnsavedInputIsAskedAboutBeforeItsEditorIsReplaced)
{
    struct AskCase {
        int answer;
        const char* kept;
    };
    for (const AskCase& c : {AskCase{IDCANCEL, "62201"}, AskCase{IDOK, "62203"}}) {
        auto list = OpenList(false, "", "", 3);
        Activate(*list, "HZ2612180012");
        CCountedWaybillEditor* first = Opened(*list);
        ASSERT_NE(first, nullptr);
        first->dirty = true;
        // Keeping the input can only come from the question's answer.
        platform::test::PushModalAnswer(c.answer);
        Activate(*list, "HZ2612160008");
        ASSERT_EQ(CCountedWaybillEditor::Live().size(), 1u);
        EXPECT_EQ(Opened(*list)->m_record.GetValue("id"), CString(c.kept));
        list->DestroyWindow();
        for (CCountedWaybillEditor* editor : std::set<CCountedWaybillEditor*>(CCountedWaybillEditor::Live()))
            editor->SendMessage(WM_CLOSE);
        platform::test::ProcessEvents();
    }
}

TEST_F(WaybillQueryResultsTest, ARowWithoutAPositiveIdOpensNothing)
{
    fake.ServePath("/api/queryRZSOrder", [](const CAPPParamItem&) {
        return std::string(R"({"code":"0","items":[{"id":"","number":"HZ0"},{"id":"0","number":"HZ00"},)"
                           R"({"id":"12a","number":"HZ000"}],"sum":{"total_rows":"3"}})");
    });
    auto list = OpenList(false, "", "", 3);
    for (const char* number : {"HZ0", "HZ00", "HZ000"})
        Activate(*list, number);
    EXPECT_TRUE(CCountedWaybillEditor::Live().empty());
    EXPECT_EQ(list->OpenedEditorId(), 0u);
}
