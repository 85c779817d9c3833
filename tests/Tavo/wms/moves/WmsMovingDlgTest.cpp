// The stock move dialog against the fake service, with the program's own grid windows: the
// stock row's form, typing into the target grid, lookups on the hand-driven clock, the save's
// checks and request, and one move per dialog.

#include "tests/Tavo/wms/moves/WmsMoveSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/moves/MoveLineChecks.h"
#include "Tavo/wms/moves/RZWMSMovingDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Stock row 7301 of the location tab, as the tab hands it over: linked by its stock id.
const std::vector<std::pair<const char*, std::string>> kMoveStockRow = {
    {"id", ""},
    {"wms_goods_stock_id", "7301"},
    {"number", "SP-1003"},
    {"name", Utf8Text(u8"棉纱 32S")},
    {"spec", "32S/1"},
    {"batch", "B2612-01"},
    {"warehouse_id", "21"},
    {"warehouse_name", Utf8Text(u8"杭州下沙一号仓")},
    {"warehouse_location_code", "A-01-01"},
    {"stock", "6"},
    {"package_piece", "4"},
    {"stock_meter", "piece"},
    {"item_weight", "2"},
    {"quality", Utf8Text(u8"合格")},
    {"remark", ""},
};

} // namespace

// Opens the single-row move dialog on stock row 7301. Its tests fill target lines in the grid and
// then look at the save, the location lookups, the package arithmetic or the colours. Session
// options such as multi-warehouse mode or package entry are set in moves before OpenMove, so that
// the dialog is built with them.
class WmsMovingDlgTest : public WmsMoveTest
{
  protected:
    // Passes the stock row as open arguments, creates the dialog by name and returns it as its
    // concrete type. A wrong type yields null, which each test has to assert on, because an EXPECT
    // in here does not end the test.
    std::unique_ptr<CRZWMSMovingDlg> OpenMove()
    {
        DialogOpenArgs args;
        args.width = 800;
        args.height = 600;
        for (const auto& [name, value] : kMoveStockRow)
            args.SetField(name, value.c_str());
        // The base pointer keeps ownership until the cast has succeeded and then gives it up to
        // the typed pointer, so an early return frees the dialog and a normal one does not free it
        // twice.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSMovingDlg", args);
        auto* dialog = dynamic_cast<CRZWMSMovingDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSMovingDlg> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        PumpIdle();
        return owned;
    }
    // Maps a position in the grid to the row id that the cell and record calls expect. The two are
    // different numbers in principle and must not be mixed.
    static int Line(CRZWMSMovingDlg& dialog, int pos) { return dialog.MoveGrid()->GetRowId(pos); }
};

// The row arrives with an empty id and is known by wms_goods_stock_id; both must come through
// unchanged, since the move request names the stock row by the latter.
TEST_F(WmsMovingDlgTest, TheFormShowsTheStockRowAndTheFirstLineTakesItsQuality)
{
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_captionText, "移库");
    EXPECT_EQ(dialog->GetItemValue("WMS_MOVING_LIST", "number"), "SP-1003");
    EXPECT_EQ(dialog->GetItemValue("WMS_MOVING_LIST", "warehouse_location_code"), "A-01-01");
    EXPECT_EQ(dialog->GetItemValue("WMS_MOVING_LIST", "wms_goods_stock_id"), "7301");
    EXPECT_EQ(dialog->StockRecord().GetValue("wms_goods_stock_id"), "7301");
    EXPECT_EQ(dialog->StockRecord().GetValue("id"), "");
    CMyListCtrl* grid = dialog->MoveGrid();
    ASSERT_NE(grid, nullptr);
    // The dialog opens with one target line already in place, so tests append only from their
    // second line on.
    ASSERT_EQ(grid->GetItemCount(), 1);
    // The stock row is given in UTF-8 and the grid holds GBK, so the expected text is converted
    // before it is compared.
    EXPECT_EQ(grid->GetItemTextByName(Line(*dialog, 0), "quality").str(), MoveGbk(u8"合格"));
    // The target columns first, the UI table's after them.
    EXPECT_EQ(grid->GetColumnName(1), "to_warehouse_location_code");
    EXPECT_EQ(grid->GetColumnName(2), "quantity");
    EXPECT_GT(grid->GetColumnCount(), 6);
    dialog->DestroyWindow();
}

// Refusal is all or nothing. In the first case line one could be sent, but line two has a quantity
// and no location, so no request goes out and both lines stay.
TEST_F(WmsMovingDlgTest, TheSaveChecksStopAtTheFirstFailingLineAndSendNothing)
{
    struct TargetLine {
        const char* location;
        const char* quantity;
    };
    // One save: the lines to enter, the warning expected, the items in the request and the lines
    // left in the grid afterwards.
    struct Case {
        std::vector<TargetLine> lines;
        const char* warning; // null: the move goes out
        size_t sentItems;
        int linesAfter;
    };
    // In the fourth case three lines give one item: quantity 0 is passed over and stays, 2.50 is
    // sent and stays, and the empty line is removed, leaving two. In the last case both lines are
    // removable, yet with nothing to send they stay.
    const Case cases[] = {
        {{{"A-01-02", "2"}, {"", "3"}}, "移入库位编码不能为空！", 0, 2},
        {{{"A-01-02", "-1"}}, "移入商品数量不能为负数！", 0, 1},
        {{{"A-01-02", "5abc"}}, kMoveQuantityNotNumber, 0, 1},
        // Passed over, sent, and removed once the request is posted.
        {{{"B-03-01", "0"}, {"A-01-02", "2.50"}, {"", ""}}, nullptr, 1, 2},
        // Nothing qualifies: nothing is sent, said or removed.
        {{{"", ""}, {"", "0"}}, nullptr, 0, 2},
    };
    // Each case opens its own dialog, because a dialog that has posted its move sends no second
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning != nullptr ? c.warning : "no warning");
        auto dialog = OpenMove();
        ASSERT_TRUE(dialog);
        CMyListCtrl* grid = dialog->MoveGrid();
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // The first line exists from the start; each further one is added through the handler
            // that the grid's step to a next row calls.
            if (i > 0)
                dialog->OnListEditNextRow(0, dialog->FindItem("movming_list")->id);
            const int rowId = Line(*dialog, static_cast<int>(i));
            grid->SetItemTextByName(rowId, "to_warehouse_location_code", c.lines[i].location);
            grid->SetItemTextByName(rowId, "quantity", c.lines[i].quantity);
        }
        ASSERT_EQ(grid->GetItemCount(), static_cast<int>(c.lines.size()));
        warnings.clear();
        // The fake service keeps its calls across the cases, so a refused save is measured against
        // the count before it and not against zero.
        const size_t before = fake.CallsTo("/api/moveWarehouse").size();
        // The answer to the warning has to be scripted before the save, since the warning is shown
        // modally inside SaveForm.
        if (c.warning != nullptr)
            CatchWarnings(1);
        dialog->SaveForm(0, 1901);
        PumpIdle();
        if (c.warning != nullptr) {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        }
        if (c.sentItems > 0) {
            ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->HasPosted(); }, 5000));
            EXPECT_EQ(SentMoveItems().size(), c.sentItems);
        } else {
            // That nothing was sent can be judged only after all pending work is done; checking at
            // once would also pass with a request still on its way.
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/moveWarehouse").size(), before);
        }
        // Read after the post has completed, because empty lines are taken out at that point and
        // not during the checks.
        EXPECT_EQ(grid->GetItemCount(), c.linesAfter);
        // Drops any scripted answer left unused, so that it cannot answer a dialog of the next
        // case.
        platform::test::ClearModalScript();
        dialog->DestroyWindow();
    }
}

// Compares the complete request for two lines. Fields of the stock row repeat in each item, and
// the line's own fields follow.
TEST_F(WmsMovingDlgTest, AMoveCarriesTheStockRowAndEachLineAndIsSentOnce)
{
    // Each wait lets the location lookup tick, so that its offers come while the line's
    // location editor is open; what was typed there stays.
    const TimersWaitedFor lookupTick;
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int first = Line(*dialog, 0);
    Type(*grid, first, "to_warehouse_location_code", "A-01-02");
    // The quantity is sent in its shortest form, so 2.500 goes out as 2.5.
    Type(*grid, first, "quantity", "2.500");
    dialog->OnListEditNextRow(0, dialog->FindItem("movming_list")->id);
    const int second = Line(*dialog, 1);
    Type(*grid, second, "to_warehouse_location_code", "B-03-01");
    Type(*grid, second, "quantity", "1");
    // The remark is typed in GBK with a space on either side; the service receives it trimmed and
    // in UTF-8.
    Type(*grid, second, "remark", MoveGbk(u8" 靠门 ").c_str());
    EXPECT_EQ(grid->GetItemTextByName(second, "to_warehouse_location_code"), "B-03-01");
    // A refusal would name the line it found wanting.
    CatchWarnings(1);
    dialog->SaveForm(0, 1901);
    // The scripted catch is expected to stay unused. It is there so that an unexpected refusal
    // shows up here as text.
    EXPECT_EQ(warnings, std::vector<std::string>{});
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->HasPosted(); }, 5000));
    const std::string quality = "quality=" + Utf8Text(u8"合格");
    // The first item has no remark because empty fields are left out. The second carries the
    // quality although none was typed there, so an added line takes it from the stock row too.
    EXPECT_EQ(
        SentMoveItems(),
        (std::vector<std::vector<std::string>>{
            {"department_id=12", "warehouse_id=21", "wms_goods_stock_id=7301", "number=SP-1003",
             "quantity=2.5", "to_warehouse_location_code=A-01-02", quality, "iseq=1"},
            {"department_id=12", "warehouse_id=21", "wms_goods_stock_id=7301", "number=SP-1003", "quantity=1",
             "to_warehouse_location_code=B-03-01", "remark=" + Utf8Text(u8"靠门"), quality, "iseq=2"}}));
    // The number given to a line in the request is also written back to its record in the grid.
    EXPECT_EQ(grid->GetItemData(second)->GetValue("iseq"), "2");

    // The move time stays editable, which counts as a change; the same lines still go out once.
    if (CControlItem* time = dialog->FindItemIn("WMS_MOVING_LIST", "op_time"))
        time->SetModified(TRUE);
    // Buttons are worked out again with the form marked as changed, the state in which saving
    // would normally be offered. The save is then tried both directly and through its command,
    // since each way must respect that the move has gone out.
    dialog->UpdateButtons();
    dialog->SaveForm(0, 1901);
    dialog->OnCommandId(0, 1901);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/moveWarehouse").size(), 1u);
    // Holds when the grid is disabled or when no cell editor is open; either way nobody is left
    // editing a line that was already sent.
    EXPECT_FALSE(grid->IsWindowEnabled() && grid->GetEditCell() != nullptr);
    dialog->DestroyWindow();
}

// The warehouse becomes a column of the grid and a required field of each line, and it replaces
// the stock row's warehouse in the request.
TEST_F(WmsMovingDlgTest, InMultiWarehouseModeEachLineNamesItsWarehouse)
{
    // The mode decides which columns the grid gets, so it is set before the dialog opens.
    moves.multiWarehouse = "multi";
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    EXPECT_EQ(grid->GetColumnName(1), "warehouse_name");
    const int line = Line(*dialog, 0);
    Type(*grid, line, "to_warehouse_location_code", "A-01-02");
    Type(*grid, line, "quantity", "1");
    // One answer for the first save, which is refused for the missing warehouse. After the name is
    // typed the same dialog saves without a warning, so a refusal does not use up its one move.
    CatchWarnings(1);
    dialog->SaveForm(0, 1901);
    PumpIdle();
    EXPECT_EQ(warnings, std::vector<std::string>{"移入仓库不能为空！"});
    Type(*grid, line, "warehouse_name", MoveGbk(u8"杭州二号仓").c_str());
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->HasPosted(); }, 5000));
    const auto sent = SentMoveItems();
    ASSERT_EQ(sent.size(), 1u);
    // The name takes the second place, right after department_id, where single-warehouse mode
    // sends warehouse_id.
    EXPECT_EQ(sent[0][1], "warehouse_name=" + Utf8Text(u8"杭州二号仓"));
    // A search from position 0 tests whether the field begins with the prefix. The stock row does
    // have warehouse_id 21, so its absence here is the dialog's doing.
    for (const std::string& field : sent[0])
        EXPECT_EQ(field.rfind("warehouse_id=", 0), std::string::npos) << field;
    dialog->DestroyWindow();
}

// The quantity is packages times package_piece plus loose pieces, worked out on a copy so that the
// record of the stock row stays as it was opened.
TEST_F(WmsMovingDlgTest, PackagesMakeTheQuantityOnTheDialogsOwnCopyAndTheNoticeWatchesTheStock)
{
    moves.options.packageBulk = true;
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int line = Line(*dialog, 0);
    // One entry typed into the line, with the quantity and the state of the notice expected after
    // it.
    struct Step {
        const char* column;
        const char* text;
        const char* quantity;
        bool notice;
    };
    // Four pieces a package, six in stock.
    const Step steps[] = {{"package_quantity", "1", "4", false},
                          {"bulk_quantity", "1", "5", false},
                          {"package_quantity", "2", "9", true},
                          {"package_quantity", "0", "1", false}};
    // The steps build on the same line: 1 package of 4 gives 4, one loose piece makes 5, 2
    // packages make 2 x 4 + 1 = 9, which exceeds the stock of 6 and raises the notice, and 0
    // packages leave 1 and clear it again.
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.column) + "=" + step.text);
        Type(*grid, line, step.column, step.text);
        EXPECT_EQ(grid->GetItemTextByName(line, "quantity"), step.quantity);
        EXPECT_EQ(dialog->GetItemValue("WMS_MOVING_LIST", "notice").IsEmpty(), !step.notice);
    }
    // The stock row keeps describing the whole row: no line's derived values were written to it.
    EXPECT_FALSE(dialog->StockRecord().Has("piece"));
    EXPECT_EQ(dialog->StockRecord().GetValue("stock"), "6");
    dialog->DestroyWindow();
}

// Typing only marks a lookup as due; the timer sends it. Two texts typed before one tick therefore
// cost one request, with the later text.
TEST_F(WmsMovingDlgTest, LookupsGoOutOnTheTickForTheLatestTextOnly)
{
    platform::test::UseManualClock(true);
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int line = Line(*dialog, 0);
    Type(*grid, line, "to_warehouse_location_code", "A-0");
    Type(*grid, line, "to_warehouse_location_code", "A-01");
    // All pending work is finished while the clock stands still, which shows that typing alone
    // sends nothing.
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/searchWMSLocation").empty());
    platform::test::AdvanceClock(500);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 1; }, 5000));
    // The warehouse searched is that of the stock row, and the code is the last text typed, A-01
    // and not A-0.
    const std::string body = fake.CallsTo("/api/searchWMSLocation").front().json;
    for (const char* field :
         {"\"warehouse_id\":\"21\"", "\"code\":\"A-01\"", "\"department_id\":\"12\"", "\"rows\":\"200\""})
        EXPECT_NE(body.find(field), std::string::npos) << field << "\n" << body;
    // Nothing typed since: the next ticks send nothing.
    platform::test::AdvanceClock(500);
    platform::test::AdvanceClock(500);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 1u);
    dialog->DestroyWindow();
}

// A reply has to pass two tests before its codes are offered: it must carry the newest number of
// its tag, and the line it was typed in must still be the one being edited.
TEST_F(WmsMovingDlgTest, OnlyTheNewestLookupFillsTheLocationEditorOfItsOwnLine)
{
    platform::test::UseManualClock(true);
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int first = Line(*dialog, 0);
    dialog->OnListEditNextRow(0, dialog->FindItem("movming_list")->id);
    const int second = Line(*dialog, 1);
    CControlItem* column = dialog->FindItem("movming_list")->FindItemSz("to_warehouse_location_code");
    // The lines share the column's one combo, so it alone cannot tell which line a reply belongs
    // to.
    CMyComboBox* combo = item_windows::LiveComboOf(column);
    ASSERT_NE(combo, nullptr);
    // Replies as the service answers, numbered as the dialog numbered its lookups.
    const auto reply = [](int seq, std::initializer_list<const char*> codes) {
        // The tag and q_seq echo what the lookup was sent with, and the dialog matches replies by
        // them. Each code becomes one object in the items array.
        auto made = std::make_unique<CAPPParamItem>();
        made->AddChild("code", "0");
        made->AddChild("tag", "location_holder");
        made->AddChild("q_seq", std::to_string(seq));
        CAPPParamItem* items = made->AddArray("items");
        for (const char* code : codes)
            items->AddObject("item")->AddChild("code", code);
        return made;
    };
    // Advancing the clock after each text sends a lookup for it, so A gets number 1, B number 2
    // and, further down, C number 3.
    const auto typeAndTick = [&](int rowId, const char* text) {
        Type(*grid, rowId, "to_warehouse_location_code", text);
        platform::test::AdvanceClock(500);
    };
    typeAndTick(first, "A");
    typeAndTick(first, "B");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 2; }, 5000));
    EXPECT_NE(fake.CallsTo("/api/searchWMSLocation").back().json.find("\"code\":\"B\""), std::string::npos);
    Settle();
    // The fake's own replies are in; now the older one arrives late again, and then the newer one,
    // while the user is still in the first line's location.
    (void)grid->SetCurSel(grid->GetRowIndex(first));
    grid->EditFirstCell();
    ASSERT_NE(grid->GetEditCell(), nullptr);
    // Emptied so that the counts below come from the replies fed in by hand and not from the
    // fake's earlier ones.
    combo->ResetContent();
    // Number 1 is older than B's lookup, so its two codes are dropped although the right line is
    // open.
    auto stale = reply(1, {"A-01-01", "A-01-02"});
    dialog->OnQueryData(stale.get());
    EXPECT_EQ(combo->GetCount(), 0);
    auto newest = reply(2, {"B-03-01"});
    dialog->OnQueryData(newest.get());
    EXPECT_EQ(combo->GetCount(), 1);

    // Typed in the first line, answered after the user moved to the second: no line is filled.
    typeAndTick(first, "C");
    (void)grid->SetCurSel(grid->GetRowIndex(second));
    grid->EditFirstCell();
    combo->ResetContent();
    // Number 3 is the newest, so age does not rule this reply out; it is dropped because the
    // second line is now the one being edited.
    auto late = reply(3, {"C-01-01"});
    dialog->OnQueryData(late.get());
    EXPECT_EQ(combo->GetCount(), 0);
    // The cell of the second line is checked as well as the offers, since a text put there would
    // become a target in the request.
    EXPECT_TRUE(grid->GetItemTextByName(second, "to_warehouse_location_code").IsEmpty());
    dialog->DestroyWindow();
}

// Everything the dialog needs has to be copied when it opens, because the record it was opened
// from can be destroyed at any time afterwards.
TEST_F(WmsMovingDlgTest, TheDialogNeedsNothingOfTheOpenersRowOnceOpen)
{
    // The opener's record goes (its grid refilled) while the dialog is open.
    auto row = std::make_unique<CRZTable>();
    for (const auto& [name, value] : kMoveStockRow)
        row->SetValue(name, value.c_str());
    DialogOpenArgs args;
    // The arguments are filled from the temporary record itself, so a pointer kept to its data
    // would dangle once the record goes.
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    moves.options.packageBulk = true;
    std::unique_ptr<CMyDialog> made = CRZWMSMovingDlg::MakeForOpener(args);
    // The typed pointer only borrows; the dialog stays owned by the base pointer until the end of
    // the test.
    auto* dialog = dynamic_cast<CRZWMSMovingDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    row.reset();
    // The record is gone by now, and typing 1 package needs its package_piece of 4; a quantity of
    // 4 shows that the value came from the dialog's own copy.
    const int line = dialog->MoveGrid()->GetRowId(0);
    Type(*dialog->MoveGrid(), line, "package_quantity", "1");
    EXPECT_EQ(dialog->MoveGrid()->GetItemTextByName(line, "quantity"), "4");
    dialog->DestroyWindow();
}

// Red marks a line the save would refuse. The two entry cells have colours of their own, and these
// must come back once the line is in order.
TEST_F(WmsMovingDlgTest, LinesTurnRedWhereLocationAndQuantityDisagreeAndLoseTheRedWhenMended)
{
    auto dialog = OpenMove();
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int line = Line(*dialog, 0);
    constexpr COLORREF kRed = RGB(240, 16, 16);
    // What is entered in the line and the colours expected after painting; for the remaining cells
    // it matters only whether they are red.
    struct PaintCase {
        const char* location;
        const char* quantity;
        COLORREF locationCell;
        COLORREF quantityCell;
        bool lineRed; // the other cells, 品质 for one
    };
    // In this order: each line is painted over the colours of the one before.
    const PaintCase cases[] = {
        {"", "2", kRed, kRed, true},
        {"A-01-02", "2", RGB(135, 206, 250), RGB(251, 160, 195), false},
        {"A-01-02", "-1", RGB(135, 206, 250), RGB(251, 160, 195), true},
        {"", "", RGB(135, 206, 250), RGB(251, 160, 195), false},
    };
    // Reads the colour stored in the cell, so nothing has to be drawn on screen for the check.
    const auto background = [&](const char* column) {
        return grid->FindCellByName(grid->FindRow(line), column)->m_bkColor;
    };
    // A quantity without a location turns the whole line red, both entry cells included. With a
    // location and -1 the rest of the line is red while the two cells keep their own colours. An
    // empty line counts as in order.
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(std::string(c.location) + "|" + c.quantity);
        grid->SetItemTextByName(line, "to_warehouse_location_code", c.location);
        grid->SetItemTextByName(line, "quantity", c.quantity);
        // Painting is called directly after the texts are set, on the same row each time, so a red
        // left over from an earlier case would be noticed.
        dialog->PaintRowState(grid, line, grid->GetItemData(line));
        EXPECT_EQ(background("to_warehouse_location_code"), c.locationCell);
        EXPECT_EQ(background("quantity"), c.quantityCell);
        EXPECT_EQ(background("quality") == kRed, c.lineRed);
    }
    dialog->DestroyWindow();
}
