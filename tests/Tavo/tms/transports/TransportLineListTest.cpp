// 运输明细 against the fake service's sample lines: a line's fee total made again from its 28
// fees on every committed cell (hidden fees read from the line), 费用保存 sending only the marked
// lines with the columns the grid shows, the buttons by mode, row and right, and the transport
// and damage openers of a line.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Drives the real line list page against the fake service and reads back what the page shows and
// what it posts. SetUp installs an environment whose fee decimals a test can change, and OpenLines
// gives a page that has finished loading. Edit then writes a cell and reports it to the page as a
// commit, which makes the page work out the line's total and mark the line. Command 1360 has to
// come before editing, because it opens fee entry; 1361 saves the marked lines and closes it.
// SavedFees turns the last save back into fields by line id.
constexpr const char* kLineListRights[] = {"transport_list", "transport_fee_update", "rz_damaged_insert",
                                           "rz_damaged_query"};

// Lets a test choose how many decimals the fees are kept to. The answer is the same for both
// values of the argument, and it is read at the moment of the call, so changing feeDecimals takes
// effect without installing the environment again.
class LineListEnvironment : public TOrderEnvironment
{
  public:
    int GetFeeDecimals(bool /*waybill*/) const override { return feeDecimals; }
    int feeDecimals = 2;
};

// Fixture for the line list page. Its helpers find a line by its id rather than by its position,
// so the tests do not depend on the order in which the service returns the lines.
class TransportLineListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // Comes after the base set-up so that lineEnv is the environment handed over last. The
        // rights are therefore granted on lineEnv below, not on the env that the other list tests
        // use.
        InstallDialogEnvironment(&lineEnv);
        lineEnv.client = &client;
        for (const char* right : kLineListRights)
            lineEnv.Grant(right);
    }
    void TearDown() override
    {
        // Puts empty creators under the names that a test may have recorded, so that no later test
        // opens a dialog through a callback tied to this fixture.
        for (const char* name : {"CRZTMSTransportDlg", "CRZDamagedInfoDlg"})
            RegisterDialogCreator(name, {});
        // Drops scripted answers that no dialog used; a leftover one would otherwise answer the
        // first box of a later test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Opens the page at a fixed size and waits in two steps: first for the rows, then for the
    // other queries of the opening. The expectations do not stop the test, so the page is returned
    // even when one of them fails.
    std::unique_ptr<CRZTMSTransportListMgSubDlg> OpenLines()
    {
        auto page = std::make_unique<CRZTMSTransportListMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        // The wait ends at exactly six rows, so adding a line to the service's sample data or
        // taking one away means changing this number too.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 6; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the row id, which is not the display position. Cell calls take it as it is, while
    // SetCurSel needs it converted through GetRowIndex. An unknown line records a failure and
    // yields 0, so the caller carries on with row id 0.
    static int RowOfLine(CRZTMSTransportListMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        ADD_FAILURE() << "no line " << id;
        return 0;
    }
    // The cell typed as a person types it in fee-entry mode, then the grid's notice of the commit.
    static void Edit(CRZTMSTransportListMgSubDlg& page, const char* id, const char* column, const char* text)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        const int rowId = RowOfLine(page, id);
        const ColumnInfo* info = grid->FindColumnByName(column);
        // This assertion leaves Edit only; the calling test goes on after the failure.
        ASSERT_NE(info, nullptr) << column;
        grid->SetItemTextByName(rowId, column, text, 0);
        const CControlItem* list = page.FindItem(CRZTMSTransportListMgSubDlg::kList);
        // The page learns of the edit through this direct call, which carries the list's control
        // id and the cell packed as column index and row id. It is the step that leads to the new
        // total and the mark on the line.
        page.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
    // Finds the row again at each call, so a reading stays right after the rows have moved or been
    // reloaded.
    static CString Cell(CRZTMSTransportListMgSubDlg& page, const char* id, const char* column)
    {
        return page.GetMainListControl()->GetItemTextByName(RowOfLine(page, id), column);
    }
    // The grid's cells are open for typing (the list item's enabled state).
    static bool GridOpen(CRZTMSTransportListMgSubDlg& page)
    {
        const CControlItem* list = page.FindItem(CRZTMSTransportListMgSubDlg::kList);
        // A page without the list item reads as closed, so the expectation that the grid is open
        // also proves that the item exists.
        return list != nullptr && (list->state & 0x4) != 0;
    }
    // Keeps apart a button that was not built, "absent", and one that is there but disabled,
    // "off". A missing right gives the first, an unsuitable mode or row the second.
    static std::string State(CRZTMSTransportListMgSubDlg& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // The items of the last fee save by line id.
    std::map<std::string, std::map<std::string, std::string>> SavedFees()
    {
        std::map<std::string, std::map<std::string, std::string>> byId;
        // Only the latest save is read. Without any save the map stays empty, and the callers see
        // that as a size of 0.
        const auto calls = fake.CallsTo("/api/v1/transport/fee/update");
        if (calls.empty())
            return byId;
        CAPPParamItem sent;
        const std::string& json = calls.back().json;
        EXPECT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
        if (const CAPPParamItem* items = sent.FindChild("items")) {
            for (const auto& item : items->children) {
                // Items with the same id would merge into one entry, so the size of the result
                // counts different lines, not items.
                auto& fields = byId[item->GetChildValue("id")];
                for (const auto& field : item->children)
                    fields[field->name] = field->value;
            }
        }
        return byId;
    }
    // Handed over by address, so it is a member of the fixture and outlives the pages that a test
    // opens.
    LineListEnvironment lineEnv;
};

TEST_F(TransportLineListTest, TheLinesAreAskedForWithTheirQueryTypeAndTheGridStartsReadOnly)
{
    auto page = OpenLines();
    const auto calls = fake.CallsTo("/api/v1/transport/order/query");
    ASSERT_FALSE(calls.empty());
    // The search is on the raw JSON text, so the spacing around the colon and the order of the
    // three words count as well. The first query is the one examined, since it is the one made at
    // opening.
    EXPECT_NE(calls.front().json.find(R"("rz_query_type":"order|fee|transport")"), std::string::npos)
        << calls.front().json;
    EXPECT_FALSE(GridOpen(*page));
    EXPECT_EQ(page->m_feeEntryMode, 0);
    // The supplier choices are asked for at opening.
    EXPECT_FALSE(fake.CallsTo("/api/queryRZSupplier").empty());
}

// Checks the total at both fee precisions and for awkward cell texts. A fresh page is opened for
// each case, so the edits of one case do not reach the next.
TEST_F(TransportLineListTest, ACommittedCellMakesTheLinesTotalFromAllItsFees)
{
    struct Case {
        const char* what;
        // Decimals that each fee is rounded to before adding.
        int decimals;
        const char* line;
        std::vector<std::pair<const char*, const char*>> edits;
        INT64 total; // at 3 decimals
    };
    // With two decimals 20.255 becomes 20.26, and 100.50 + 20.26 = 120.76, written here as 120760.
    // With three decimals nothing is rounded, which gives 120.755. For 87101 a freight of 850 plus
    // 100 of other fees, the hidden 40 among them, makes 950. For 87102 the text "12abc" counts as
    // 12, and with 60 of other fees the total is 72.
    const Case cases[] = {
        // 87103 carries 1500 freight and no other fee.
        {"the second value rounded half up",
         2,
         "87103",
         {{"r_freight", "100.5"}, {"r_other_fee", "20.255"}},
         120760},
        {"three decimals keep it", 3, "87103", {{"r_freight", "100.5"}, {"r_other_fee", "20.255"}}, 120755},
        // 87101 holds a pickup fee of 40 that the grid does not show: it still counts.
        {"a hidden fee counts from the line", 2, "87101", {{"r_freight", "850"}}, 950000},
        // Typing the supplier's number alone makes the total again from what the line holds.
        {"the supplier's number", 2, "87101", {{"carrier_number", "GYS-1"}}, 900000},
        {"an empty cell is nought", 2, "87102", {{"r_other_fee", ""}}, 1000000},
        {"the leading number of a text", 2, "87102", {{"r_freight", "12abc"}}, 72000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the page opens, so that the case's precision holds whenever the page asks for
        // it.
        lineEnv.feeDecimals = c.decimals;
        auto page = OpenLines();
        page->OnCommandId(0, 1360);
        for (const auto& [column, text] : c.edits)
            Edit(*page, c.line, column, text);
        const CString total = Cell(*page, c.line, "r_total_fee");
        // Parsed at three decimals whatever the case's precision is, so that 120.76 and 120.755
        // are compared on one scale and a lost or extra digit shows.
        EXPECT_EQ(ParseFixedPoint(total.str(), 3), c.total) << total.str();
        // The mark sits on the line's record, not in a visible cell. Fee save picks its lines by
        // it.
        EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfLine(*page, c.line))->GetValue("is_dirty"),
                  "1");
        // Closes the page before the next case opens another one on the same host window.
        page->DestroyWindow();
    }
}

TEST_F(TransportLineListTest, AFeeBeyondRangeLeavesTheTotalAndSaysSo)
{
    auto page = OpenLines();
    page->OnCommandId(0, 1360);
    // Taken once for both texts: a refused value must leave the total alone, so the second pass
    // starts from the same figure.
    const CString before = Cell(*page, "87102", "r_total_fee");
    // The first text has twenty digits and does not fit INT64 even as a whole number. The second,
    // taken at two decimals, is 9223372036854775807, the largest INT64, so adding the line's other
    // fees to it would overflow. The two values therefore cover a number too large to read and a
    // sum too large to hold.
    const char* const tooLarge[] = {"99999999999999999999", "92233720368547758.07"};
    for (const char* text : tooLarge) {
        SCOPED_TRACE(text);
        std::vector<std::string> warnings;
        // The action must be queued before Edit, because the warning box runs its own loop inside
        // that call. It closes a box of another class too, but records only the text of a
        // CWarningDlg, so a wrong box shows up as a missing warning.
        platform::test::PushModalAction([&warnings](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Edit(*page, "87102", "r_freight", text);
        // The queued action refers to the local warnings list, so it must be gone before that list
        // ends with this pass of the loop.
        platform::test::ClearModalScript();
        EXPECT_EQ(Cell(*page, "87102", "r_total_fee"), before);
        EXPECT_EQ(warnings, std::vector<std::string>{"金额或数量过大，无法计算！"});
    }
}

TEST_F(TransportLineListTest, TheFeeColumnsAreFoundOnceForManyEdits)
{
    auto page = OpenLines();
    page->OnCommandId(0, 1360);
    for (const char* line : {"87101", "87102", "87103", "87104"}) {
        Edit(*page, line, "r_freight", "10");
        Edit(*page, line, "r_other_fee", "1");
    }
    // Eight edits on four lines share one lookup of the fee columns. Looking them up again for
    // each commit would raise this count.
    EXPECT_EQ(page->FeeColumnLookups(), 1);
}

TEST_F(TransportLineListTest, FeeSaveSendsTheMarkedLinesWithTheShownColumnsAndLeavesTheMode)
{
    auto page = OpenLines();
    page->OnCommandId(0, 1360);
    EXPECT_TRUE(GridOpen(*page));
    Edit(*page, "87101", "r_freight", "850");
    // The second edit touches no fee, only the supplier's number, yet its line must be marked and
    // sent as well.
    Edit(*page, "87104", "carrier_number", "承运-9");
    page->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/v1/transport/fee/update"));
    EXPECT_EQ(page->m_feeEntryMode, 0);
    EXPECT_FALSE(GridOpen(*page));
    auto saved = SavedFees();
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(saved.count("87101") && saved.count("87104"));
    // Compared as numbers at two decimals, so that "850" and "850.00" both pass. The total is 950
    // because the fee of 40 that the grid does not show is part of it.
    EXPECT_EQ(ParseFixedPoint(saved["87101"]["r_freight"], 2), 85000);
    EXPECT_EQ(ParseFixedPoint(saved["87101"]["r_total_fee"], 2), 95000);
    // Typed text goes as UTF-8.
    EXPECT_EQ(saved["87104"]["carrier_number"], reinterpret_cast<const char*>(u8"承运-9"));
    // Only what the grid shows is sent: the line remark is not among the default columns.
    CMyListCtrl* grid = page->GetMainListControl();
    // Except for the id, a sent field must have a column in the grid. This also keeps the is_dirty
    // mark out of the request.
    for (const auto& [field, value] : saved["87101"]) {
        if (field != "id") {
            EXPECT_NE(grid->FindColumnByName(field.c_str()), nullptr) << field;
        }
    }
    // Confirms that the remark really has no column here; without that, its absence from the save
    // would prove nothing.
    EXPECT_EQ(grid->FindColumnByName("r_remark"), nullptr);
    EXPECT_EQ(saved["87101"].count("r_remark"), 0u);
    EXPECT_EQ(saved["87101"].count("r_other_fee_remark"), 0u);
    // The service took them: the marks go.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return page->GetMainListControl()
                ->GetItemData(RowOfLine(*page, "87101"))
                ->GetValue("is_dirty")
                .IsEmpty();
        },
        5000));
}

TEST_F(TransportLineListTest, FeeSaveWithNothingTypedSendsNothing)
{
    auto page = OpenLines();
    page->OnCommandId(0, 1360);
    // The two buttons exclude each other: during fee entry saving is on and entering is off, and
    // leaving the mode swaps them, even when there was nothing to save.
    EXPECT_EQ(State(*page, 1361), "on");
    EXPECT_EQ(State(*page, 1360), "off");
    page->OnCommandId(0, 1361);
    // Lets requests already under way reach the service first; an empty call list read straight
    // after the command could simply be too early.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/fee/update").empty());
    EXPECT_EQ(State(*page, 1360), "on");
    EXPECT_EQ(State(*page, 1361), "off");
}

TEST_F(TransportLineListTest, AFailedSupplierLookupSaysSo)
{
    auto page = OpenLines();
    // A reply made by hand: the tag tells the page which query it answers, and the code other than
    // 0 makes it a failure. It goes straight to the reply handler, so the service does not have to
    // fail.
    CAPPParamItem failed;
    failed.AddChild("tag", "supplier");
    failed.AddChild("code", "500");
    page->OnQueryData(&failed);
    EXPECT_EQ(page->m_statusText.str(), std::string("查询信息失败，") + CMyDialog::GetErrorText(500).str());
}

TEST_F(TransportLineListTest, DamageButtonsFollowTheCurrentLineAndCommandsTheirRights)
{
    {
        auto page = OpenLines();
        CMyListCtrl* grid = page->GetMainListControl();
        // No current line, so there is nothing for the damage commands to act on.
        grid->SetCurSel(-1);
        page->UpdateButtons();
        EXPECT_EQ(State(*page, 1434), "off");
        EXPECT_EQ(State(*page, 1438), "off");
        grid->SetCurSel(grid->GetRowIndex(RowOfLine(*page, "87102")));
        // Lets the notices of the selection change arrive before the buttons are worked out and
        // read.
        platform::test::ProcessEvents();
        page->UpdateButtons();
        EXPECT_EQ(State(*page, 1434), "on");
        EXPECT_EQ(State(*page, 1438), "on");
        page->DestroyWindow();
    }
    // Only the right to the list itself is left. The page is opened again afterwards, so that its
    // buttons are built under the reduced rights.
    lineEnv.rights.children.clear();
    lineEnv.Grant("transport_list");
    auto page = OpenLines();
    for (const int id : {1360, 1361, 1434, 1438})
        EXPECT_EQ(State(*page, id), "absent") << id;
    // As a key or a posted command would bring it.
    page->OnCommandId(0, 1360);
    // The command is refused in its handler too. The missing button alone would not stop a call
    // that arrives another way.
    EXPECT_EQ(page->m_feeEntryMode, 0);
    EXPECT_FALSE(GridOpen(*page));
}

TEST_F(TransportLineListTest, EnterOpensTheLinesTransportAndDamageIsRegisteredForTheLine)
{
    // Recording starts before the page can open anything, so that both dialogs are caught with
    // their arguments.
    RecordDialogs({"CRZTMSTransportDlg", "CRZDamagedInfoDlg"});
    auto page = OpenLines();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(grid->GetRowIndex(RowOfLine(*page, "87104")));
    platform::test::ProcessEvents();
    page->OnListActivate(0, 0);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZTMSTransportDlg"}));
    // 87104 rides on transport 86103.
    EXPECT_EQ(opened[0].dialog->m_record.GetValue("id"), "86103");
    // The damage dialog is answered with cancel. The answer has to wait in the script, because the
    // command does not return until the dialog has closed.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1434);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CRZDamagedInfoDlg");
    EXPECT_EQ(opened[1].args.GetField("order_type"), "transport");
    // Four ids meet here and must not be mixed up: the line is 87104 and its transport 86103,
    // while the damage dialog gets 88104 as order_id and 86104 as shipping_order_id.
    EXPECT_EQ(opened[1].args.GetField("order_id"), "88104");
    EXPECT_EQ(opened[1].args.GetField("order_number"), "YS2612170003");
    EXPECT_EQ(opened[1].args.GetField("shipping_order_id"), "86104");
}

} // namespace
