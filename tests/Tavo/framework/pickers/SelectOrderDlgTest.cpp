// The two-list picker on real windows: rows loaded from a reply, moved down and up one at a time
// or all at once (records change owner, never copied), the opener's rows left out, and what OK
// and Cancel leave to the opener. Also its picture.

#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

constexpr const char* kSource = "SOURCE_ORDER_LIST";
constexpr const char* kSelected = "DEST_ORDER_LIST";

// A picker of waybills as the statement pages build one: source list, the four move buttons,
// selected list and OK/Cancel.
class CTestOrderPicker : public CSelectOrderDlg
{
  public:
    explicit CTestOrderPicker(CWnd* parent) : CSelectOrderDlg(kEmptyTemplate, parent)
    {
        m_captionText = "选择运单";
        m_buttonMargin[3] = 50;
        SetDialogSize(700, 520);
        UseRequestedSizeForLayout();
        m_mainListName = kSource;
        m_selectedListName = kSelected;
        AddList(kSource, "待选运单:", 40);
        int x = 200;
        for (const int id : {1912, 1946, 1947, 1948}) {
            AddButtonItem("button",
                          id == kCmdAdd      ? "↓"
                          : id == kCmdAddAll ? "全↓"
                          : id == kCmdRemove ? "↑"
                                             : "全↑",
                          id, x, 238, 60, 26);
            x += 80;
        }
        AddList(kSelected, "已选运单:", 270);
        AddOkCancelButtons(true);
    }
    BOOL OnInitDialog() override
    {
        const BOOL result = CSelectOrderDlg::OnInitDialog();
        GetOrAddTableContainer(*FindItem(kSource));
        return result;
    }

  private:
    void AddList(const char* name, const char* caption, int top)
    {
        auto* list = new CControlItem;
        list->name = name;
        list->displayname = caption;
        list->type = "list";
        list->db_type = "table";
        list->value_rc.SetRect(10, top, 680, top + 190);
        const char* columns[][2] = {
            {"number", "运单号"}, {"consignee_name", "收货人"}, {"dest_station", "到站"}};
        for (const auto& [field, title] : columns) {
            auto* column = new CControlItem;
            column->name = field;
            column->displayname = title;
            column->name_rc.SetRect(0, 0, 160, 20);
            list->AddChild(column);
        }
        AddItem(list);
    }
};

// The sample service's waybills (UTF-8, as replies carry them).
std::unique_ptr<CAPPParamItem> WaybillReply(int offset, const std::vector<int>& ids)
{
    static const char8_t* const consignees[] = {u8"王建国", u8"李娜", u8"陈晓东", u8"周丽", u8"刘洋"};
    static const char8_t* const stations[] = {u8"广州白云", u8"成都双流", u8"武汉汉口"};
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", kSource);
    reply->AddChild("offset", std::to_string(offset));
    CAPPParamItem* items = reply->AddArray("items");
    for (const int id : ids) {
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("id", std::to_string(id));
        row->AddChild("number", "YD2026" + std::to_string(1000 + id));
        row->AddChild("consignee_name", Utf8(consignees[id % 5]));
        row->AddChild("dest_station", Utf8(stations[id % 3]));
    }
    items->AddObject("item")->AddChild("number", "no id: dropped");
    return reply;
}

class SelectOrderDlgTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
    }

    static CMyListCtrl& Grid(CMyDialog& dlg, const char* name)
    {
        return *static_cast<CMyListCtrl*>(dlg.FindItem(name)->window);
    }
    static std::vector<std::string> Ids(const CMyListCtrl& grid)
    {
        std::vector<std::string> ids;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            ids.push_back(grid.GetRowRecord(pos)->GetValue("id").str());
        return ids;
    }
    static std::vector<std::string> Ids(const CRZTableContainer& container)
    {
        std::vector<std::string> ids;
        for (const CRZTable* record : container.Records())
            ids.push_back(record->GetValue("id").str());
        return ids;
    }
    static bool Enabled(CMyDialog& dlg, int id)
    {
        return dlg.FindItemById(id)->window->IsWindowEnabled() != FALSE;
    }

    CWnd owner;
};

TEST_F(SelectOrderDlgTest, RowsMoveDownAndUpAndTheOpenerTakesThemInTheOrderChosen)
{
    CRZTableContainer opener; // the statement already holds waybill 3
    auto* held = new CRZTable;
    held->SetValue("id", "3");
    opener.AddTable(held);

    CTestOrderPicker dlg(&owner);
    dlg.SetExistingRows(&opener, "id", 0);
    PushModalAction([&](HWND) {
        dlg.OnQueryData(WaybillReply(0, {1, 2, 3, 4, 5}).get());
        CMyListCtrl& source = Grid(dlg, kSource);
        CMyListCtrl& selected = Grid(dlg, kSelected);
        EXPECT_EQ(Ids(source), (std::vector<std::string>{"1", "2", "4", "5"}));
        EXPECT_EQ(source.GetRowRecord(0)->GetValue("ssi_type"), "primary");
        dlg.UpdateButtons();
        EXPECT_FALSE(Enabled(dlg, 1947));
        EXPECT_FALSE(Enabled(dlg, 1948));
        dlg.OnCommandId(0, 1947); // nothing to remove: nothing happens
        EXPECT_TRUE(Ids(selected).empty());

        source.SetCurSel(1); // waybill 2
        dlg.OnCommandId(0, 1912);
        source.SetCurSel(2); // waybill 5
        dlg.OnCommandId(0, 1912);
        EXPECT_EQ(Ids(source), (std::vector<std::string>{"1", "4"}));
        EXPECT_EQ(Ids(selected), (std::vector<std::string>{"5", "2"})); // each at the top
        EXPECT_EQ(Ids(dlg.m_selectedRecords), (std::vector<std::string>{"2", "5"}));
        EXPECT_TRUE(dlg.FindItem(kSelected)->modified);

        // A query run again offers neither the opener's nor the chosen rows.
        dlg.OnQueryData(WaybillReply(0, {1, 2, 3, 4, 5, 6}).get());
        EXPECT_EQ(Ids(source), (std::vector<std::string>{"1", "4", "6"}));

        selected.SetCurSel(0); // waybill 5 goes back up, at the top
        dlg.OnCommandId(0, 1947);
        EXPECT_EQ(Ids(source), (std::vector<std::string>{"5", "1", "4", "6"}));
        EXPECT_EQ(Ids(dlg.m_selectedRecords), (std::vector<std::string>{"2"}));

        dlg.OnCommandId(0, 1946);
        EXPECT_TRUE(Ids(source).empty());
        EXPECT_EQ(Ids(selected), (std::vector<std::string>{"6", "4", "1", "5", "2"}));
        EXPECT_EQ(Ids(dlg.m_selectedRecords), (std::vector<std::string>{"2", "5", "1", "4", "6"}));
        EXPECT_TRUE(dlg.FindTableContainer(kSource)->Records().empty());
        dlg.OnCommandId(0, 1911);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The opener takes the records; from now on they are its own.
    std::vector<std::unique_ptr<CRZTable>> taken;
    while (!dlg.m_selectedRecords.Records().empty()) {
        CRZTable* record = dlg.m_selectedRecords.Records().front();
        dlg.m_selectedRecords.DetachTable(record);
        taken.emplace_back(record);
    }
    ASSERT_EQ(taken.size(), 5u);
    EXPECT_EQ(taken.front()->GetValue("number"), "YD20261002");
}

TEST_F(SelectOrderDlgTest, AddAllUnderAFilterMovesOnlyTheShownRowsAndKeepsTheHiddenOnes)
{
    CTestOrderPicker dlg(&owner);
    dlg.m_appendSelected = 1;
    PushModalAction([&](HWND) {
        dlg.OnQueryData(WaybillReply(0, {1, 2, 3, 4}).get());
        CMyListCtrl& source = Grid(dlg, kSource);
        // The filter row hides waybill 3, as a typed filter would.
        source.FindRow(source.GetRowId(2))->m_visible = 0;
        source.Model().InvalidatePositions();
        ASSERT_EQ(source.GetItemCount(), 3);
        dlg.OnCommandId(0, 1946);
        EXPECT_EQ(Ids(Grid(dlg, kSelected)), (std::vector<std::string>{"1", "2", "4"})); // appended in order
        // The hidden row stays in the source list with its record, to be picked later.
        EXPECT_EQ(Ids(*dlg.FindTableContainer(kSource)), (std::vector<std::string>{"3"}));
        source.ClearFilters();
        dlg.OnCommandId(0, 1905);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(SelectOrderDlgTest, AddAllWalksEachListAsOftenForTwoThousandRowsAsForTwenty)
{
    long long passes[2][2] = {};
    long long movedAside[2] = {};
    int round = 0;
    for (const int count : {20, 2000}) {
        SCOPED_TRACE(count);
        CTestOrderPicker dlg(&owner);
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        std::vector<int> ids(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            ids[static_cast<size_t>(i)] = i + 1;
        dlg.OnQueryData(WaybillReply(0, ids).get());
        CMyListCtrl& source = Grid(dlg, kSource);
        CMyListCtrl& selected = Grid(dlg, kSelected);
        ASSERT_EQ(source.GetItemCount(), count);
        // One row chosen first, so that the rest go on top of a list that is not empty.
        source.SetCurSel(0);
        dlg.OnCommandId(0, 1912);
        const long long sourceBefore = source.Model().ChainPasses();
        const long long selectedBefore = selected.Model().ChainPasses();
        const long long asideBefore = selected.Model().RowsMovedAside();
        dlg.OnCommandId(0, 1946);
        passes[round][0] = source.Model().ChainPasses() - sourceBefore;
        passes[round][1] = selected.Model().ChainPasses() - selectedBefore;
        movedAside[round] = selected.Model().RowsMovedAside() - asideBefore;
        ++round;
        EXPECT_EQ(source.GetItemCount(), 0);
        ASSERT_EQ(selected.GetItemCount(), count);
        // Each on top of the one before: the last of the source list leads.
        EXPECT_EQ(selected.GetRowRecord(0)->GetValue("id"), CString(std::to_string(count).c_str()));
        EXPECT_EQ(selected.GetRowRecord(count - 1)->GetValue("id"), "1");
        dlg.DestroyWindow();
    }
    EXPECT_EQ(passes[1][0], passes[0][0]);
    EXPECT_EQ(passes[1][1], passes[0][1]);
    // The source list is walked once to read its shown rows in order and once to take the moved
    // rows out together; the chosen list once, when its numbers are set at the batch's end.
    EXPECT_LE(passes[1][0], 2);
    EXPECT_LE(passes[1][1], 1);
    // The rows go on top in one insert: the row chosen first moves aside once, however many come
    // (one at a time, 2,000 rows moved about two million row pointers).
    EXPECT_EQ(movedAside[0], 1);
    EXPECT_EQ(movedAside[1], 1);
}

TEST_F(SelectOrderDlgTest, AConfirmedSearchWithOneRowLeftMovesThatRow)
{
    CTestOrderPicker dlg(&owner);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    dlg.OnQueryData(WaybillReply(0, {7, 8}).get());
    const int listId = dlg.FindItem(kSource)->id;
    dlg.OnListCode50(0, listId); // two rows and none current: nothing moves
    EXPECT_TRUE(Ids(dlg.m_selectedRecords).empty());
    CMyListCtrl& source = Grid(dlg, kSource);
    source.FindRow(source.GetRowId(0))->m_visible = 0;
    source.Model().InvalidatePositions();
    dlg.OnListCode50(0, listId);
    EXPECT_EQ(Ids(dlg.m_selectedRecords), (std::vector<std::string>{"8"}));
    source.ClearFilters();
    dlg.DestroyWindow();
}

TEST_F(SelectOrderDlgTest, ARemovedRowWithNoSourceContainerIsDeletedNotLeaked)
{
    CTestOrderPicker dlg(&owner);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    auto* record = new CRZTable;
    record->SetValue("id", "41");
    dlg.AddSelectedRow(dlg.FindItem(kSelected), record);
    dlg.RemoveFeeColumns(dlg.FindItem(kSource), "number"); // unrelated: removes the number column
    EXPECT_EQ(dlg.FindItem(kSource)->FindItemSz("number"), nullptr);
    // Without its container the source list cannot own the record: it is deleted (the
    // sanitizer build reports it otherwise).
    dlg.FindTableContainer(kSource)->m_name = "gone";
    Grid(dlg, kSelected).SetCurSel(0);
    dlg.RemoveCurrentRow();
    EXPECT_TRUE(dlg.m_selectedRecords.Records().empty());
    EXPECT_EQ(Grid(dlg, kSource).GetItemCount(), 0);
    dlg.DestroyWindow();
}

TEST_F(SelectOrderDlgTest, CancelledPickerDeletesWhatItHeld)
{
    CTestOrderPicker dlg(&owner);
    PushModalAction([&](HWND) {
        dlg.OnQueryData(WaybillReply(0, {1, 2, 3}).get());
        dlg.OnCommandId(0, 1946);
        Grid(dlg, kSelected).SetCurSel(1);
        dlg.OnCommandId(0, 1947);
        dlg.OnCommandId(0, 1905);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_selectedRecords.Records().size(), 2u); // freed with the picker
}

TEST_F(SelectOrderDlgTest, PictureShowsBothListsWithTheirRowsAndTheCaptionBand)
{
    CTestOrderPicker dlg(&owner);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    dlg.ShowWindow(SW_SHOW);
    dlg.OnQueryData(WaybillReply(0, {1, 2, 3, 4, 5, 6}).get());
    CMyListCtrl& source = Grid(dlg, kSource);
    source.SetCurSel(0);
    dlg.OnCommandId(0, 1912);
    source.SetCurSel(0);
    dlg.OnCommandId(0, 1912);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "two_list_picker.png").c_str()));
    EXPECT_EQ(shot.width, 700);
    EXPECT_EQ(shot.height, 520);
    EXPECT_EQ(shot.Pixel(300, 3), dlg.m_captionColor);
    // Each list paints its rows' texts: the band of the first two rows carries far more ink
    // than the band of two empty rows below them, where only the grid lines show.
    CRect sourceRect, selectedRect;
    source.GetWindowRect(&sourceRect);
    Grid(dlg, kSelected).GetWindowRect(&selectedRect);
    dlg.ScreenToClient(&sourceRect);
    dlg.ScreenToClient(&selectedRect);
    auto ink = [&](const CRect& list, int firstRow) {
        const CRect band(list.left, list.top + 30 + 24 * firstRow, list.left + 480,
                         list.top + 30 + 24 * (firstRow + 2));
        return shot.CountDifferent(band, shot.Pixel(list.left + 500, list.bottom - 5));
    };
    EXPECT_GT(ink(sourceRect, 0), 3 * ink(sourceRect, 4) + 200);
    EXPECT_GT(ink(selectedRect, 0), 3 * ink(selectedRect, 2) + 200);
    // The rows moved down are gone from the source list and at the top of the selected one.
    EXPECT_EQ(Ids(source), (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(Ids(Grid(dlg, kSelected)), (std::vector<std::string>{"2", "1"}));
    dlg.DestroyWindow();
}

} // namespace
