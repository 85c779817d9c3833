// What the user entered stays entered, however late the service answers: a reply that comes after
// the typing fills the fields nobody touched and leaves the typed ones as typed, through the
// dialog's own reply path; the page's own writes and a save that takes the entries set the fields
// again.

#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/HeldRequestsForm.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace
{

using namespace platform::test;

// The customer's goods lines: a goods name typed looks its goods up, and the answer fills the
// line's cells, as an order form's goods lines do.
class CCustomerGoodsDlg : public CCustomerFormDlg
{
  public:
    CCustomerGoodsDlg()
    {
        auto* list = new CControlItem;
        list->name = "RZ_CUSTOMER_GOODS";
        list->type = "list";
        list->db_type = "table";
        list->value_rc.SetRect(10, 80, 390, 190);
        for (const char* column : {"goods_name", "piece", "weight"})
            list->AddColumn(column, column, column == std::string("goods_name") ? "string" : "float", 100, 0)
                ->type = "edit";
        AddItem(list);
    }
    void OnQueryData(CAPPParamItem* reply) override
    {
        CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
        CMyListCtrl* grid = Grid();
        if (GetParamValue(reply, "tag") != "goods_holder" || items == nullptr || items->children.empty() ||
            grid == nullptr) {
            CCustomerFormDlg::OnQueryData(reply);
            return;
        }
        const int rowId = grid->GetRowId(0);
        for (const auto& field : items->children.front()->children)
            SetRowFieldValue(field->name.c_str(), CString(field->value.c_str()), grid->GetItemData(rowId),
                             grid, rowId, 0);
    }
    void OnQueryFinished(int code, const char* tag) override
    {
        CCustomerFormDlg::OnQueryFinished(code, tag);
        // A save pressed while the goods' rates were out goes once they are in.
        if (code == 0 && tag != nullptr && std::string(tag) == "goods_rates" && saveAfterRates)
            std::exchange(saveAfterRates, nullptr)();
    }
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(FindItem("RZ_CUSTOMER_GOODS")->window); }
    std::function<void()> saveAfterRates;
};

// A new record's form of that class, whose requests the test answers.
template <class Form> class HeldFormTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(form.Create(kTestTemplate));
        form.m_editNew = 1;
        ProcessEvents();
    }
    void TearDown() override
    {
        form.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // The service's answer to the last query, handed to the dialog as the client hands it.
    void Answer(const char* body)
    {
        ASSERT_FALSE(session.asked.empty());
        Hand(session.asked.back(), body);
        ProcessEvents();
    }
    // The answer to that query handed over, not yet handled: answers handed over together are
    // handled in one turn.
    void Hand(const APPRequestIdentity& asked, const char* body)
    {
        auto* reply = new CAPPParamItem;
        ASSERT_NE(ParseJsonText(reply, body, static_cast<int>(std::string(body).size())), nullptr);
        asked.StampReply(*reply);
        form.PostReply(reply);
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    HeldRequestsEnvironment session;
    Form form;
};

class ItemEntriesTest : public HeldFormTest<CCustomerFormDlg>
{
  protected:
    CControlItem& Field(const char* name) { return *form.FindItemIn("RZ_CUSTOMER", name); }
    static std::string Shown(const CControlItem& item)
    {
        CString text;
        item.window->GetWindowText(text);
        return text.str();
    }
    // Typed as the user types: into the box with the focus, whose own text changes and says so.
    void Type(const char* name, const std::string& gbk)
    {
        Field(name).window->SetFocus();
        Field(name).window->SetWindowText(gbk.c_str());
        ProcessEvents();
    }
    // The customer asked for, as the page asks for its record.
    void AskForTheCustomer()
    {
        CAPPParamItem params;
        params.AddChild("id", "3301");
        (void)form.SendQuery("/api/queryRZCustomer", "RZ_CUSTOMER", &params, 0, 1, kFlagQuiet);
        ASSERT_FALSE(session.asked.empty());
    }
};

const char* const kCustomer = Utf8(
    u8R"({"code":"0","items":[{"id":"3301","name":"义乌小商品城","remark":"月结客户","code":"KH0021"}]})");

// Fault: the record's answer, come after the typing, put the service's remark over the typed one.
TEST_F(ItemEntriesTest, AnAnswerAfterTheTypingFillsOnlyTheFieldsNobodyTouched)
{
    AskForTheCustomer();
    Type("name", "温州鹿城");
    Type("remark", "温州专车");
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("name")), "温州鹿城");
    EXPECT_EQ(Shown(Field("remark")), "温州专车");
    EXPECT_EQ(Field("remark").GetValue(), Utf8(u8"温州专车"));
    EXPECT_EQ(Shown(Field("code")), "KH0021");
    // A second answer of the same record leaves the typing as well.
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "温州专车");
}

TEST_F(ItemEntriesTest, WhatThePageShowsItselfIsNoEntry)
{
    // The page's own value, its box's change report handled after it: still the page's.
    Field("remark").SetValue(Utf8(u8"老客户"));
    ProcessEvents();
    EXPECT_FALSE(Field("remark").entered);
    // Nor is a page's write into the box's window itself, the focus elsewhere.
    Field("name").window->SetFocus();
    Field("remark").window->SetWindowText("临时");
    ProcessEvents();
    EXPECT_FALSE(Field("remark").entered);
    AskForTheCustomer();
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

TEST_F(ItemEntriesTest, ThePagesOwnWriteAndASaveSetTheFieldAgain)
{
    // The user's own action (a choice's cascade, 新增) writes over the typing.
    Type("remark", "温州专车");
    Field("remark").SetValue(Utf8(u8"老客户"));
    EXPECT_EQ(Shown(Field("remark")), "老客户");
    EXPECT_FALSE(Field("remark").entered);

    // A save that went out took the typing; what the page shows after it is the page's again.
    Type("remark", "温州专车");
    CAPPParamItem params;
    ASSERT_GE(form.PostSave("/api/insertRZCustomer", "RZ_CUSTOMER", &params, kFlagQuiet), 0);
    AskForTheCustomer();
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

TEST_F(ItemEntriesTest, AFormTurnedToAnotherRecordForgetsTheTyping)
{
    AskForTheCustomer();
    Type("remark", "温州专车");
    item_entries::Forget(*form.FindItem("RZ_CUSTOMER"));
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

const char* const kStoredLines =
    Utf8(u8R"({"code":"0","items":[{"id":"5001","goods_name":"棉纱","piece":"20","weight":"500"},)"
         u8R"({"id":"5002","goods_name":"涤纶","piece":"8","weight":"120"}]})");
// The same lines as the service has them now: another clerk changed both since.
const char* const kStoredLinesChanged =
    Utf8(u8R"({"code":"0","items":[{"id":"5002","goods_name":"涤纶","piece":"9","weight":"120"},)"
         u8R"({"id":"5001","goods_name":"棉纱","piece":"20","weight":"600"}]})");

class ItemEntriesGridTest : public HeldFormTest<CCustomerGoodsDlg>
{
  protected:
    void SetUp() override
    {
        HeldFormTest::SetUp();
        CRZTable line;
        line.SetValue("goods_name", Utf8(u8"棉纱"));
        ASSERT_GT(item_windows::InsertListRow(*form.FindItem("RZ_CUSTOMER_GOODS"), &line, -1), 0);
        form.FindItem("RZ_CUSTOMER_GOODS")->window->MoveWindow(10, 80, 380, 110);
        ProcessEvents();
    }
    // Typed as the user types into a cell: a click opens its editor, the keys go there, Enter ends
    // it (unless the editor is left open).
    void TypeInCell(const char* column, const char* typed, int pos = 0, bool enter = true)
    {
        CMyListCtrl& grid = *form.Grid();
        const ColumnInfo* info = grid.FindColumnByName(column);
        ASSERT_NE(info, nullptr);
        Click(grid.m_hWnd, CPoint((info->m_rect.left + info->m_rect.right) / 2 + grid.GetScrollX(),
                                  grid.GetBodyTop() + grid.GetRowHeight() * pos + grid.GetRowHeight() / 2));
        ProcessEvents();
        ASSERT_NE(grid.GetEditCell(), nullptr);
        TypeText(typed);
        ProcessEvents();
        if (!enter)
            return;
        KeyPress(VK_RETURN);
        ProcessEvents();
    }
    // A line the user adds (新增), as the page adds it: no id yet, its record in the list's records.
    void AddNewLine(const char* goodsName)
    {
        auto* line = new CRZTable;
        line->SetValue("goods_name", goodsName);
        line->SetValue("unit", "kg");
        CControlItem& list = *form.FindItem("RZ_CUSTOMER_GOODS");
        (void)form.GetOrAddTableContainer(list);
        ASSERT_GT(form.AddRecordToList(line, &list, -1), 0);
        ProcessEvents();
    }
    // A line the user adds and leaves blank (添加 and nothing typed yet), as an order form adds it.
    void AddUsersLine(const char* goodsName)
    {
        AddNewLine(goodsName);
        CMyListCtrl& grid = *form.Grid();
        grid.MarkUsersLine(grid.GetRowId(grid.GetItemCount() - 1));
    }
    // The stored lines shown and asked for again; 3 typed into the pieces of the row at pos (a new
    // line of 锦纶 added first), its editor left open when the changed lines come.
    void TypeIntoPiecesAsTheLinesComeAgain(int pos, bool newLine)
    {
        AskForTheLines();
        Answer(kStoredLines);
        if (newLine)
            AddNewLine(Utf8(u8"锦纶"));
        AskForTheLines();
        TypeInCell("piece", "3", pos, false);
        Answer(kStoredLinesChanged);
    }
    // The editor open over the piece cell of the row at pos takes the next key, and Enter ends it.
    void ExpectTheEditorGoesOnIn(int pos)
    {
        CMyListCtrl& grid = *form.Grid();
        const RowItem* editing = grid.GetEditCell();
        ASSERT_NE(editing, nullptr);
        EXPECT_EQ(editing->Row()->m_id, grid.GetRowId(pos));
        EXPECT_EQ(editing->Column()->Name(), "piece");
        TypeText("5");
        ProcessEvents();
        KeyPress(VK_RETURN);
        ProcessEvents();
        EXPECT_EQ(Cell("piece", pos), "35");
    }
    // The service's lines in their new order, the new line of 锦纶 below them as it stood, with
    // its record the list's again (what the cells do not show included); read again once more,
    // it is kept once.
    void ExpectTheNewLineBelowTheStoredOnes(const std::string& pieces)
    {
        CMyListCtrl& grid = *form.Grid();
        for (int reading = 0; reading < 2; ++reading) {
            ASSERT_EQ(grid.GetItemCount(), 3);
            EXPECT_EQ(Cell("goods_name", 0), "涤纶");
            EXPECT_EQ(Cell("goods_name", 1), "棉纱");
            EXPECT_EQ(Cell("goods_name", 2), "锦纶");
            EXPECT_EQ(Cell("piece", 2), pieces);
            EXPECT_EQ(grid.GetItemKey(grid.GetRowId(2)), "");
            const CRZTable* record = grid.GetItemData(grid.GetRowId(2));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->GetValue("unit"), "kg");
            const auto& kept = form.FindTableContainer("RZ_CUSTOMER_GOODS")->Records();
            EXPECT_NE(std::find(kept.begin(), kept.end(), record), kept.end());
            AskForTheLines();
            Answer(kStoredLinesChanged);
        }
    }
    std::string Cell(const char* column, int pos = 0)
    {
        CMyListCtrl& grid = *form.Grid();
        return grid.GetItemTextByName(grid.GetRowId(pos), column).str();
    }
    // The lines asked for again, as a page reads its list; the answer fills the list whole.
    void AskForTheLines()
    {
        CAPPParamItem asked;
        asked.AddChild("customer_id", "3301");
        (void)form.SendQuery("/api/queryRZCustomerGoods", "RZ_CUSTOMER_GOODS", &asked, 0, 20, kFlagQuiet);
        ASSERT_FALSE(session.asked.empty());
    }
    // The lines a save sends, each by its goods: field name to value.
    std::map<std::string, std::map<std::string, std::string>> SavedLines()
    {
        CAPPParamItem params;
        form.FindItem("RZ_CUSTOMER_GOODS")->CollectParams(&params, TRUE);
        EXPECT_GE(form.PostSave("/api/insertRZCustomer", "RZ_CUSTOMER_GOODS", &params, kFlagQuiet), 0);
        CAPPParamItem sent;
        const std::string& body = session.lastPostParams;
        EXPECT_NE(ParseJsonText(&sent, body.c_str(), static_cast<int>(body.size())), nullptr) << body;
        std::map<std::string, std::map<std::string, std::string>> lines;
        const CAPPParamItem* list = sent.FindChild("RZ_CUSTOMER_GOODS");
        for (const auto& line : list != nullptr ? list->children : sent.children) {
            for (const auto& field : line->children)
                lines[line->GetChildValue("goods_name")][field->name] = field->value;
        }
        return lines;
    }
};

const char* const kGoods =
    Utf8(u8R"({"code":"0","items":[{"goods_name":"棉纱","piece":"20","weight":"500"}]})");

// Fault: the goods' answer, come after the typing, wrote its 20 pieces over the 35 typed into the
// line, and the save sent 20.
TEST_F(ItemEntriesGridTest, AnAnswerAfterTheTypingFillsOnlyTheCellsNobodyTouched)
{
    CAPPParamItem asked;
    asked.AddChild("goods_name", Utf8(u8"棉纱"));
    (void)form.SendQuery("/api/queryRZSOrderGoodsList", "goods_holder", &asked, 0, 1, kFlagQuiet);
    ASSERT_FALSE(session.asked.empty());
    TypeInCell("piece", "35");
    EXPECT_EQ(Cell("piece"), "35");
    auto* reply = new CAPPParamItem;
    const std::string body = kGoods;
    ASSERT_NE(ParseJsonText(reply, body.c_str(), static_cast<int>(body.size())), nullptr);
    session.asked.back().StampReply(*reply);
    form.PostReply(reply);
    ProcessEvents();
    EXPECT_EQ(Cell("piece"), "35");
    EXPECT_EQ(Cell("weight"), "500");

    // The save takes the line as it stands; the page's own write after it sets the cell again.
    CAPPParamItem params;
    form.FindItem("RZ_CUSTOMER_GOODS")->CollectParams(&params, TRUE);
    ASSERT_GE(form.PostSave("/api/insertRZCustomer", "RZ_CUSTOMER_GOODS", &params, kFlagQuiet), 0);
    for (const char* field : {R"("piece":35)", R"("weight":500)"})
        EXPECT_NE(session.lastPostParams.find(field), std::string::npos) << field << "\n"
                                                                         << session.lastPostParams;
    CMyListCtrl& grid = *form.Grid();
    grid.SetItemTextByName(grid.GetRowId(0), "piece", "40");
    EXPECT_EQ(Cell("piece"), "40");
}

// Fault: the lines read again after the typing replaced every row, and the 35 typed into the
// line of 5001 went with its row: the save sent the service's 20.
TEST_F(ItemEntriesGridTest, ALineReadAgainAfterTheTypingKeepsTheCellTypedIntoItsRow)
{
    AskForTheLines();
    Answer(kStoredLines);
    ASSERT_EQ(form.Grid()->GetItemCount(), 2);
    AskForTheLines();
    TypeInCell("piece", "35");
    Answer(kStoredLinesChanged);
    ASSERT_EQ(form.Grid()->GetItemCount(), 2);
    // The typed line is second now: its row is found by its id, not by its place.
    EXPECT_EQ(Cell("piece", 1), "35");
    EXPECT_EQ(Cell("weight", 1), "600");
    EXPECT_EQ(Cell("piece", 0), "9");
    // A second answer of the same lines leaves the typing as well.
    AskForTheLines();
    Answer(kStoredLinesChanged);
    EXPECT_EQ(Cell("piece", 1), "35");

    auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["piece"], "35");
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["weight"], "600");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["piece"], "9");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["weight"], "120");

    // Once saved, the lines read again are the service's.
    AskForTheLines();
    Answer(kStoredLinesChanged);
    EXPECT_EQ(Cell("piece", 1), "20");
}

// The page's own clearing (another record shown) forgets the typing: the next answer fills all.
TEST_F(ItemEntriesGridTest, ALineTypedIntoAndClearedByThePageIsFilledByTheNextAnswer)
{
    AskForTheLines();
    Answer(kStoredLines);
    AskForTheLines();
    TypeInCell("piece", "35");
    form.Grid()->DeleteAllItems();
    Answer(kStoredLinesChanged);
    EXPECT_EQ(Cell("piece", 1), "20");
}

// Fault: the lines read again after a new line was typed took the new line away with the old
// rows: the save sent the two stored lines only, and the 12 pieces typed were gone.
TEST_F(ItemEntriesGridTest, ANewLineTypedWhileTheLinesWereReadAgainStaysBelowThemAsTyped)
{
    AskForTheLines();
    Answer(kStoredLines);
    AskForTheLines();
    AddNewLine(Utf8(u8"锦纶"));
    ASSERT_EQ(form.Grid()->GetItemCount(), 3);
    TypeInCell("piece", "12", 2);
    Answer(kStoredLinesChanged);
    ExpectTheNewLineBelowTheStoredOnes("12");

    auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[Utf8(u8"锦纶")]["piece"], "12");
    EXPECT_EQ(lines[Utf8(u8"锦纶")].count("id"), 0u);
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["id"], "5001");
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["weight"], "600");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["piece"], "9");
}

// A line nobody typed into (the page's own empty line) goes with the refill; so does a line the
// service sent without an id, typed into or not: the refill brings it again.
TEST_F(ItemEntriesGridTest, ALineWithoutAnIdThatIsNoNewLineOfTheUsersGoesWithTheRefill)
{
    AskForTheLines();
    Answer(kStoredLinesChanged);
    EXPECT_EQ(form.Grid()->GetItemCount(), 2);

    const char* const withoutIds = Utf8(u8R"({"code":"0","items":[{"goods_name":"棉纱","piece":"20"},)"
                                        u8R"({"goods_name":"涤纶","piece":"8"}]})");
    AskForTheLines();
    Answer(withoutIds);
    AskForTheLines();
    TypeInCell("piece", "35");
    Answer(withoutIds);
    EXPECT_EQ(form.Grid()->GetItemCount(), 2);
}

// Fault: the lines read again after the user added a line and typed nothing into it yet took the
// line away: the save sent the two stored lines only. Once saved, the line is the service's.
TEST_F(ItemEntriesGridTest, ABlankLineTheUserAddedStaysBelowTheLinesReadAgainUntilItIsSaved)
{
    AskForTheLines();
    Answer(kStoredLines);
    AskForTheLines();
    AddUsersLine(Utf8(u8"锦纶"));
    Answer(kStoredLinesChanged);
    ExpectTheNewLineBelowTheStoredOnes("");
    CMyListCtrl& grid = *form.Grid();

    auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[Utf8(u8"锦纶")].count("id"), 0u);
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["id"], "5001");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["id"], "5002");
    // The service has it now, with an id of its own: the lines read again are its three.
    AskForTheLines();
    Answer(Utf8(u8R"({"code":"0","items":[{"id":"5002","goods_name":"涤纶","piece":"9","weight":"120"},)"
                u8R"({"id":"5001","goods_name":"棉纱","piece":"20","weight":"600"},)"
                u8R"({"id":"5003","goods_name":"锦纶","piece":"","weight":""}]})"));
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.GetItemKey(grid.GetRowId(2)), "5003");
}

// Fault: a save that waited for the goods' rates went in the turn their answer came, behind the
// lines read again: the new line typed meanwhile was set aside for that turn, and the save sent
// the two stored lines without it (it showed again after, unsaved).
TEST_F(ItemEntriesGridTest, ASaveLetGoInTheTurnTheLinesAreReadAgainCarriesTheNewLine)
{
    AskForTheLines();
    Answer(kStoredLines);
    AskForTheLines();
    const APPRequestIdentity linesAsked = session.asked.back();
    AddNewLine(Utf8(u8"锦纶"));
    TypeInCell("piece", "12", 2);
    CAPPParamItem asked;
    asked.AddChild("goods_name", Utf8(u8"锦纶"));
    (void)form.SendQuery("/api/queryRates", "goods_rates", &asked, 0, 20, kFlagQuiet);
    std::map<std::string, std::map<std::string, std::string>> lines;
    form.saveAfterRates = [&] { lines = SavedLines(); };
    // Both answers come together: the lines first, the rates behind them.
    Hand(linesAsked, kStoredLinesChanged);
    Hand(session.asked.back(), R"({"code":"0","items":[]})");
    ProcessEvents();
    ASSERT_FALSE(form.saveAfterRates) << "the waiting save never went";
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[Utf8(u8"锦纶")]["piece"], "12");
    EXPECT_EQ(lines[Utf8(u8"锦纶")].count("id"), 0u);
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["weight"], "600");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["piece"], "9");
    // The grid shows what went: the new line once, below the service's two.
    ASSERT_EQ(form.Grid()->GetItemCount(), 3);
    EXPECT_EQ(Cell("goods_name", 2), "锦纶");
}

// Fault: the lines read again while the user was still typing in a cell closed its editor: the
// keys typed after the answer went nowhere, and the save sent the cell without them.
TEST_F(ItemEntriesGridTest, AStoredLinesCellStillBeingTypedInTakesTheRestOfTheTypingAfterTheAnswer)
{
    TypeIntoPiecesAsTheLinesComeAgain(0, false);
    // The line of 5001 is second now; the editor went with it.
    ExpectTheEditorGoesOnIn(1);
    auto lines = SavedLines();
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["piece"], "35");
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["weight"], "600");
    EXPECT_EQ(lines[Utf8(u8"涤纶")]["piece"], "9");
}

TEST_F(ItemEntriesGridTest, ANewLinesCellStillBeingTypedInTakesTheRestOfTheTypingAfterTheAnswer)
{
    TypeIntoPiecesAsTheLinesComeAgain(2, true);
    ExpectTheEditorGoesOnIn(2);
    auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[Utf8(u8"锦纶")]["piece"], "35");
    EXPECT_EQ(lines[Utf8(u8"棉纱")]["piece"], "20");
}

} // namespace
