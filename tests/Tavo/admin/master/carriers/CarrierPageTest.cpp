// 承运商管理 against the stand-in: the buttons by the current row's validity and binding, the
// bound mark on the name, binding through the company type-ahead on the manual clock (one
// search per tick, for the latest text only), unbinding, and the service's refusal shown with
// the row unchanged.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/carriers/RZCarrierBindCompanyDlg.h"
#include "Tavo/admin/master/carriers/RZCarrierInfoDlg.h"
#include "Tavo/admin/master/carriers/RZCarrierMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// SetUp grants these before a test body runs, and the page is created later still. A test that
// wants a smaller set therefore has to empty tms.rights.children first; granting a shorter list on
// top would leave all six in force.
constexpr const char* kCarrierRights[] = {"rz_carrier_new",  "rz_carrier_invalid", "rz_carrier_delete",
                                          "rz_carrier_bind", "rz_carrier_unbind",  "carrier_if_set"};

// In C++20 a u8 literal is made of char8_t and does not convert to const char*. The bytes are
// taken over unchanged, so the result is UTF-8 and can be compared with values parsed from the
// posted JSON.
std::string CarrierUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Opens the real page on the fixture's host and drives it through its grid and command ids. Tests
// name carriers by number: RowOfNumber turns the number into a row id, and Current and NameImage
// work from that id. Requests are then read back from the fake service. OpenCarriers has to come
// first, since the lookups need loaded rows.
class CarrierPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The container is global, so another suite in the same process may have filled it
        // already. It is reloaded only when this page's table is missing, and cleared first so
        // that the definitions are not added on top of a partial set.
        if (theTableContainer.FindUITable(CRZCarrierMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right : kCarrierRights)
            tms.Grant(right);
    }
    // Returns the page once its three carriers are in the grid. The checks are EXPECTs because
    // gtest's ASSERTs cannot be used in a function that returns a value; after a timeout the page
    // is still returned and the test goes on with whatever rows it has.
    std::unique_ptr<CRZCarrierMgSubDlg> OpenCarriers()
    {
        auto page = std::make_unique<CRZCarrierMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; },
                                              10000));
        return page;
    }
    // Gives a row id, not a position: the two are different numbers in this grid, and GetRowIndex
    // converts back. The result is 0 when there is no grid or no row has that number.
    static int RowOfNumber(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // A null number deselects by passing -1. Otherwise the number becomes a row id and then the
    // position SetCurSel wants. Pending events run before UpdateButtons, so the button states read
    // afterwards belong to the new selection.
    static void Current(CRZCarrierMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(number != nullptr ? grid->GetRowIndex(RowOfNumber(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that does not exist, one without a window and one that is greyed out all give
    // false. Where absence itself matters, the tests ask FindItemById instead.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Returns -2 when the row or its name cell is missing. That keeps a failed lookup apart from
    // -1, the value the tests expect for a name without a mark.
    static int NameImage(CRZCarrierMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        RowInfo* row = grid->FindRow(RowOfNumber(page, number));
        const RowItem* name = row != nullptr ? grid->FindCellByName(row, "name") : nullptr;
        return name != nullptr ? name->Image() : -2;
    }
};

TEST_F(CarrierPageTest, ButtonsFollowTheCurrentCarriersValidityAndBinding)
{
    auto page = OpenCarriers();
    // In the three rows with a carrier, invalidate and delete are opposites, and so are bind and
    // unbind. CYS003, for example, expects invalidate off and delete on, bind on and unbind off.
    // With no row selected only the new command, checked separately in the loop, stays on.
    const struct {
        const char* number;
        bool invalidate, remove, bind, unbind, settings;
    } cases[] = {
        {nullptr, false, false, false, false, false},
        {"CYS001", true, false, false, true, true}, // valid, bound
        {"CYS002", true, false, true, false, true}, // valid, bound to "0": unbound
        {"CYS003", false, true, true, false, true}, // invalidated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number != nullptr ? c.number : "none");
        Current(*page, c.number);
        EXPECT_TRUE(Enabled(*page, kCmdNew));
        EXPECT_EQ(Enabled(*page, kCmdInvalidate), c.invalidate);
        EXPECT_EQ(Enabled(*page, kCmdDelete), c.remove);
        EXPECT_EQ(Enabled(*page, kCmdBindDevice), c.bind);
        EXPECT_EQ(Enabled(*page, kCmdUnbindDevice), c.unbind);
        EXPECT_EQ(Enabled(*page, kCmdInterfaceSettings), c.settings);
    }
    // Only the bound carrier's name carries the mark.
    EXPECT_EQ(NameImage(*page, "CYS001"), CRZCarrierMgSubDlg::kBoundImage);
    EXPECT_EQ(NameImage(*page, "CYS002"), -1);
    EXPECT_EQ(NameImage(*page, "CYS003"), -1);
}

TEST_F(CarrierPageTest, WithoutTheBindRightTheRowClosesUp)
{
    // The rights go before the page is created because the missing buttons are expected not to
    // exist at all, rather than to be disabled.
    tms.rights.children.clear();
    for (const char* right : {"rz_carrier_new", "rz_carrier_unbind"})
        tms.Grant(right);
    auto page = OpenCarriers();
    EXPECT_EQ(page->FindItemById(kCmdBindDevice), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdInvalidate), nullptr);
    const CControlItem* added = page->FindItemById(kCmdNew);
    const CControlItem* unbind = page->FindItemById(kCmdUnbindDevice);
    ASSERT_NE(added, nullptr);
    ASSERT_NE(unbind, nullptr);
    // 解绑公司 follows 新建 directly, with the 8 px that belong to 绑定公司 not taken.
    EXPECT_EQ(unbind->name_rc.left, added->name_rc.right + kToolButtonGap);
}

TEST_F(CarrierPageTest, BindingSearchesTheLatestTypedNameOncePerTickThenPostsThePickedCompany)
{
    // The real dialog is registered here, not a recording editor as in the last test, because its
    // search timing and its list of matches are what is being checked.
    RegisterDialogClassWithOpenArgs<CRZCarrierBindCompanyDlg>("CRZCarrierBindCompanyDlg");
    recorded.emplace_back("CRZCarrierBindCompanyDlg");
    auto page = OpenCarriers();
    Current(*page, "CYS002");
    // Switched on before the dialog opens, so its search period passes when AdvanceClock is called
    // and not by the speed of the machine.
    platform::test::UseManualClock(true);
    // Filled inside the modal action and checked after the dialog has closed. A failing ASSERT in
    // the lambda leaves only the lambda, so a run that stops early shows up here as a count of 0
    // and an empty name.
    size_t searchesAfterTwoEdits = 0;
    std::string searched;
    // Queued before the command is sent, because the command does not return until the modal
    // dialog is closed. The action runs while the dialog is open and has to close it itself, which
    // ConfirmForm does at the end.
    platform::test::PushModalAction([&](HWND box) {
        auto* dialog = dynamic_cast<CRZCarrierBindCompanyDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(dialog, nullptr);
        CControlItem* combo = dialog->FindItem("company_name");
        ASSERT_NE(combo, nullptr);
        // Two edits within one tick: one search, for the second text.
        for (const char8_t* typed : {u8"佳", u8"佳吉"}) {
            combo->SetValue(CString(CarrierUtf8(typed).c_str()));
            dialog->OnItemModified(0, combo->id);
        }
        // Still empty before the clock moves: an edit alone must not send a search, otherwise the
        // first text would go out as well.
        EXPECT_TRUE(fake.CallsTo("/api/queryCompanyInfo").empty());
        platform::test::AdvanceClock(CRZCarrierBindCompanyDlg::kSearchPeriod);
        (void)platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryCompanyInfo").empty(); },
                                        20000);
        auto* list = dynamic_cast<CMyComboBox*>(combo->window);
        ASSERT_NE(list, nullptr);
        (void)platform::test::PumpUntil([&] { return list->GetCount() == 2; }, 5000);
        // A tick with nothing typed since sends nothing.
        platform::test::AdvanceClock(CRZCarrierBindCompanyDlg::kSearchPeriod);
        platform::test::ProcessEvents();
        // Counted after the second, idle tick. A result of 1 covers both rules at once: two edits
        // gave one search, and an unchanged text was not searched again.
        searchesAfterTwoEdits = fake.CallsTo("/api/queryCompanyInfo").size();
        CAPPParamItem params;
        const std::string json = fake.CallsTo("/api/queryCompanyInfo").front().json;
        (void)ParseJsonText(&params, json.c_str(), static_cast<int>(json.size()));
        searched = params.GetChildValue("name");
        // Needs the matches to be in the list already, hence the wait for two entries. The first
        // one supplies the company id 90021 expected in the post.
        list->SetCurSel(0, FALSE);
        dialog->ConfirmForm(0, 0);
    });
    (void)page->OnCommandId(0, kCmdBindDevice);
    // Turned off as soon as the command returns and before the ASSERT below can leave the test, so
    // that a failure does not carry the manual clock into the next test.
    platform::test::UseManualClock(false);
    EXPECT_EQ(searchesAfterTwoEdits, 1U);
    EXPECT_EQ(searched, CarrierUtf8(u8"佳吉"));
    ASSERT_TRUE(AwaitPost("/api/bindRZCarrier"));
    EXPECT_EQ(ItemsSentTo("/api/bindRZCarrier"), (SentItems{{"bind_company_id=90021", "id=4102"}}));
    // The mark is polled for because the row changes only after the service has answered, which
    // can be later than the moment the post is seen.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return NameImage(*page, "CYS002") == CRZCarrierMgSubDlg::kBoundImage; }, 5000));
    EXPECT_TRUE(Enabled(*page, kCmdUnbindDevice));
}

TEST_F(CarrierPageTest, UnbindIsTheServicesToRefuse)
{
    auto page = OpenCarriers();
    Current(*page, "CYS001");
    // Takes the right away on the service's side only. The client still holds it from SetUp, so
    // the command goes out and the refusal comes from the service.
    fake.WithholdRight("rz_carrier_unbind");
    std::string warning;
    // The box is closed whatever its class, or the modal loop would not end. For anything but a
    // warning the text stays empty, and the wait below then reports the failure.
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = platform::GbkToUtf8String(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    (void)page->OnCommandId(0, kCmdUnbindDevice);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    EXPECT_NE(warning.find(CarrierUtf8(u8"没有该操作的权限")), std::string::npos) << warning;
    EXPECT_EQ(ItemsSentTo("/api/unbindRZCarrier"), (SentItems{{"id=4101"}}));
    EXPECT_EQ(NameImage(*page, "CYS001"), CRZCarrierMgSubDlg::kBoundImage);
    // A carrier that is not bound sends nothing.
    Current(*page, "CYS002");
    (void)page->OnCommandId(0, kCmdUnbindDevice);
    // Waiting comes before counting, so a post sent late for CYS002 would still be seen. The count
    // of 1 is the refused request for CYS001.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/unbindRZCarrier").size(), 1U);
}

TEST_F(CarrierPageTest, AnUnsavedCarrierKeepsThePickedCompanyInItsFormForTheSave)
{
    recorded.emplace_back("CRZCarrierBindCompanyDlg");
    const std::string company = CarrierUtf8(u8"德邦物流股份有限公司");
    // Replaces the company picker with an editor whose record already holds the choice; the queued
    // IDOK then confirms it. The name is captured by value, so the creator keeps a copy of its
    // own.
    RegisterDialogCreator("CRZCarrierBindCompanyDlg", [company](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_record.SetValue("company_id", "90035");
        dialog->m_record.SetValue("company_name", platform::Utf8ToGbkString(company).c_str());
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    CRZCarrierInfoDlg editor(&host);
    // Marked as new and given no id, so there is no stored carrier a bind request could name. The
    // choice has to wait in the form's two bind_company fields.
    editor.m_editNew = 1;
    editor.SetDialogSize(780, 600);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    platform::test::PushModalAnswer(IDOK);
    (void)editor.OnCommandId(0, kCmdBindDevice);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/bindRZCarrier").empty());
    EXPECT_EQ(editor.GetItemValue(CRZCarrierInfoDlg::kTable, "bind_company_id"), "90035");
    EXPECT_EQ(editor.GetItemValue(CRZCarrierInfoDlg::kTable, "bind_company_name"), company.c_str());
    editor.DestroyWindow();
}

} // namespace
