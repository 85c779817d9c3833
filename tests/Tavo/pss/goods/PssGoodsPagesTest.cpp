// The goods catalogue page and the goods editor against the fake service's goods: the page's
// buttons by the deciding rows and by rights, the five goods actions each for its own rows, the
// row colours; the editor's modes, derived package values, the stock-unit rule, its buttons by
// rights and the path of its save.

#include "Tavo/controls/Palette.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/goods/PssGoodsForm.h"
#include "Tavo/pss/goods/RZPSSGoodsDlg.h"
#include "Tavo/pss/goods/RZPSSGoodsMgSubDlg.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Runs the goods list page and the goods editor inside a host window and checks both what they
// show and what reaches the fake service's store. A page test grants rights, opens the page,
// chooses rows by goods number, sends a command id, and then compares the questions asked, the
// items posted and the stored records. Rights have to be granted before opening, because a button
// whose right is missing is not on the page at all. Editor tests build on the page fixture and
// feed the form through the same handlers that an edit or a choice would reach. Posts and reloads
// finish later than the call that starts them, so results are awaited before they are compared.
constexpr const char* kPssGoodsPageRights[] = {"pss_goods_new",  "pss_goods_upper",   "pss_goods_off",
                                               "pss_goods_hold", "pss_goods_release", "pss_goods_delete"};

} // namespace

// Rows are named by their goods number here and turned into grid row ids on each use, so a test
// does not depend on the order of the list.
class PssGoodsPagesTest : public PssPageTest
{
  protected:
    // Covers the page's own actions only. The right to update goods is not among them, so editor
    // tests that need it grant it as well.
    void GrantAll()
    {
        for (const char* right : kPssGoodsPageRights)
            pss.Grant(right);
    }
    // Returns once the grid holds as many rows as the store. A timeout is recorded as a failure
    // but the page is still returned; null comes back only when the page could not be made.
    std::unique_ptr<CRZPSSGoodsMgSubDlg> OpenGoods()
    {
        auto page = Make<CRZPSSGoodsMgSubDlg>("CRZPSSGoodsMgSubDlg", {}, CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        page->MoveWindow(0, 0, 1180, 620);
        // The count is taken from the store, so adding sample goods does not break the wait.
        const int all = static_cast<int>(fake.RecordStore().Query(kPssGoodsRecords, {}).size());
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == all; },
            10000));
        return page;
    }
    // The result is a row id, not a position: the loop walks positions and converts each one.
    static int RowOfGoods(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        }
        // The failure is recorded without leaving the test, so the caller goes on with row id 0
        // and later checks may fail as a consequence.
        ADD_FAILURE() << "no goods " << number;
        return 0;
    }
    // Replaces the whole choice: old ticks are dropped first, so one case of a loop cannot leak
    // into the next. A null current means that no row is current.
    static void Select(CMyDialog& page, const std::vector<const char*>& ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(RowOfGoods(page, number), 0, 1);
        // Ticks are set by row id but the current row by position, hence the conversion back
        // through GetRowIndex; -1 clears it.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfGoods(page, current)) : -1);
        // Pending selection events run first and the buttons are then refreshed explicitly, so
        // that enabled states read next belong to this choice.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
};

// Ticked rows decide when there are any, otherwise the current row does. In the second case
// ZT-1003 is current and off the shelf, yet 上架 stays disabled because both ticked rows are on the
// shelf. One accepting row is enough: with ZT-1001 and ZT-1002 ticked, the free one enables 冻结 and
// the frozen one 解冻.
TEST_F(PssGoodsPagesTest, ButtonsFollowTheDecidingRows)
{
    GrantAll();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // A command in neither list is simply not checked for that case; the second one, for example,
    // says nothing about 冻结.
    struct Case {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // ZT-1001 free, ZT-1002 frozen, ZT-1003 off the shelf, JH-2002 off the shelf and frozen.
    const Case cases[] = {
        {"a frozen and a free row ticked",
         {"ZT-1001", "ZT-1002"},
         nullptr,
         {kCmdFreeze, kCmdRelease, kCmdTakeOffShelf, kCmdPrintGoodsLabels},
         {kCmdShelve, kCmdDelete}},
        {"two on the shelf ticked, an off-shelf row current",
         {"ZT-1001", "JH-2001"},
         "ZT-1003",
         {kCmdTakeOffShelf},
         {kCmdShelve, kCmdDelete, kCmdRelease}},
        {"the current row alone, on the shelf",
         {},
         "ZT-1001",
         {kCmdTakeOffShelf, kCmdFreeze},
         {kCmdShelve, kCmdDelete}},
        {"the current row off the shelf and frozen",
         {},
         "JH-2002",
         {kCmdShelve, kCmdDelete, kCmdRelease},
         {kCmdTakeOffShelf, kCmdFreeze}},
        {"nothing chosen",
         {},
         nullptr,
         {kCmdNew},
         {kCmdFreeze, kCmdRelease, kCmdTakeOffShelf, kCmdShelve, kCmdDelete, kCmdPrintGoodsLabels}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Select(*page, test.ticked, test.current);
        for (int id : test.enabled)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (int id : test.disabled)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
}

// All cases share one page and one store, so each action changes what the later ones find. The
// checks after the loop rely on that, and a new case must fit the state its predecessors leave.
TEST_F(PssGoodsPagesTest, EachGoodsActionPostsOnlyTheRowsItAccepts)
{
    GrantAll();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // Each posted entry is one item as the service received it, so two accepted rows give two
    // entries. A case with no entries has no question either.
    struct Case {
        int command;
        const char* path;
        std::vector<const char*> ticked;
        const char* current;
        SentItems posted; // empty: neither asked nor sent
        const char* question;
    };
    const Case cases[] = {
        // Three ticked, one off the shelf: 上架 takes that one only.
        {kCmdShelve,
         "/api/upperPSSGoods",
         {"ZT-1001", "ZT-1003", "JH-2001"},
         nullptr,
         {{"id=8103"}},
         "您确认要【上架】选择的商品吗？"},
        {kCmdFreeze,
         "/api/holdPSSGoods",
         {"ZT-1001", "ZT-1002"},
         nullptr,
         {{"id=8101"}},
         "您确认要【冻结】选择的商品吗？"},
        // The current row stands in only while nothing is ticked.
        {kCmdRelease, "/api/releasePSSGoods", {}, "ZT-1002", {{"id=8102"}}, "您确认要【解冻】选择的商品吗？"},
        {kCmdDelete, "/api/deletePSSGoods", {"ZT-1001", "JH-2001"}, "JH-2002", {}, nullptr},
        {kCmdTakeOffShelf,
         "/api/offPSSGoods",
         {"SL-3001", "SL-3002"},
         nullptr,
         {{"id=8106"}, {"id=8107"}},
         "您确认要【下架】选择的商品吗？"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        Select(*page, test.ticked, test.current);
        questions.clear();
        // The answer is queued before the command, because the question is modal and is dealt with
        // while OnCommandId is still running.
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(test.path).size();
        page->OnCommandId(0, test.command);
        // For 删除 both ticked rows are on the shelf, so nothing qualifies. JH-2002 is current and
        // could be deleted, but the ticks take precedence. The unused answer must be cleared, or
        // it would still be queued for the next case.
        if (test.posted.empty()) {
            EXPECT_TRUE(WaitUntilDone());
            platform::test::ClearModalScript();
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(fake.CallsTo(test.path).size(), before);
            continue;
        }
        ASSERT_TRUE(AwaitPost(test.path, before + 1));
        EXPECT_EQ(ItemsSentTo(test.path), test.posted);
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_EQ(questions[0], test.question);
    }
    // 8103 was put on the shelf by the first case and 8106 taken off by the last, so the posts
    // changed the store and did not merely arrive.
    EXPECT_EQ(StoredRecord(fake, kPssGoodsRecords, "8103")["is_off"], "0");
    EXPECT_EQ(StoredRecord(fake, kPssGoodsRecords, "8106")["is_off"], "1");
    // The service's answer is merged into the row.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // ZT-1001 is 8101, frozen by the second case. The grid is polled because the row may
            // change later than the post is seen.
            return page->GetMainListControl()
                       ->GetItemData(RowOfGoods(*page, "ZT-1001"))
                       ->GetValue("is_hold") == "1";
        },
        5000));
}

// With nothing ticked, the current row JH-2002, stored as 8105, is the one deleted. The store is
// checked first and the grid afterwards, since the row disappears only once the answer has been
// handled.
TEST_F(PssGoodsPagesTest, ADeletedGoodsItemLeavesTheList)
{
    GrantAll();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    Select(*page, {}, "JH-2002");
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deletePSSGoods"));
    EXPECT_EQ(ItemsSentTo("/api/deletePSSGoods"), (SentItems{{"id=8105"}}));
    EXPECT_TRUE(StoredRecord(fake, kPssGoodsRecords, "8105").empty());
    CMyListCtrl* grid = page->GetMainListControl();
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // The rows are searched here directly, because RowOfGoods would record a failure as
            // soon as the goods are gone, which is the outcome wanted.
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == "JH-2002")
                    return false;
            }
            return true;
        },
        5000));
}

TEST_F(PssGoodsPagesTest, LabelsAskTheLabelDialogForGoodsLabels)
{
    GrantAll();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    std::vector<DialogOpenArgs> asked;
    RegisterDialogCreator("CPrintLabelDlg", [&](const DialogOpenArgs& args) {
        asked.push_back(args);
        return std::unique_ptr<CMyDialog>();
    });
    Select(*page, {"ZT-1001"}, "ZT-1001");
    page->OnCommandId(0, kCmdPrintGoodsLabels);
    // The creator refers to the local vector, so it is removed before the first assertion that
    // could end the test early and leave it registered.
    RegisterDialogCreator("CPrintLabelDlg", {});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].GetField("print_type"), "wms_goods_label");
    EXPECT_EQ(asked[0].GetField("title"), "打印商品标签");
}

// The label button appears although neither granted right concerns labels, so it does not depend
// on one of the page's action rights.
TEST_F(PssGoodsPagesTest, AMissingRightLeavesItsButtonOutWithoutAGap)
{
    pss.Grant("pss_goods_new");
    pss.Grant("pss_goods_off");
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemById(kCmdShelve), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdFreeze), nullptr);
    const CControlItem* made = page->FindItemById(kCmdNew);
    const CControlItem* off = page->FindItemById(kCmdTakeOffShelf);
    const CControlItem* labels = page->FindItemById(kCmdPrintGoodsLabels);
    ASSERT_TRUE(made && off && labels);
    // 下架 right after 新建 at the spacing; 打印标签 16 px further and a fifth wider.
    EXPECT_EQ(off->name_rc.left, made->name_rc.right + 6);
    EXPECT_EQ(labels->name_rc.left, off->name_rc.right + 6 + 16);
    // The fifth is an integer division: a 新建 button 72 px wide would give a label button of 72 +
    // 14 = 86 px.
    EXPECT_EQ(labels->name_rc.Width(), made->name_rc.Width() + made->name_rc.Width() / 5);
    // The button item carries the name of its right as its value.
    EXPECT_EQ(off->value, "pss_goods_off");
}

// A command reaches the page from a key or a post as well as from its button: without its right
// it neither asks nor sends, though the rows it would take are ticked.
TEST_F(PssGoodsPagesTest, AnActionWithoutItsRightNeitherAsksNorSends)
{
    pss.Grant("pss_goods_new");
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // Each row is one its command would accept: ZT-1003 is off the shelf, SL-3001 on it, ZT-1001
    // free and ZT-1002 frozen. The missing right is therefore the only reason for a refusal.
    const struct {
        int command;
        const char* path;
        std::vector<const char*> ticked;
    } cases[] = {
        {kCmdShelve, "/api/upperPSSGoods", {"ZT-1003"}},  {kCmdTakeOffShelf, "/api/offPSSGoods", {"SL-3001"}},
        {kCmdFreeze, "/api/holdPSSGoods", {"ZT-1001"}},   {kCmdRelease, "/api/releasePSSGoods", {"ZT-1002"}},
        {kCmdDelete, "/api/deletePSSGoods", {"ZT-1003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Select(*page, c.ticked, nullptr);
        questions.clear();
        // An answer is queued although no question is expected, so a question asked by mistake is
        // recorded and closed instead of holding up the test.
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(c.path).size();
        page->OnCommandId(0, c.command);
        // The count is compared only after outstanding work has finished; a late post would
        // otherwise go unnoticed.
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(fake.CallsTo(c.path).size(), before);
    }
}

// Being off the shelf outranks being frozen: JH-2002 is both and gets the grey pair, while
// ZT-1002, only frozen, keeps dark text on the frozen background. The name cell stands for the
// row, as it has no flag colour of its own.
TEST_F(PssGoodsPagesTest, AnOffShelfRowIsGreyWhateverItsFreezeWhileTheFlagCellsKeepTheirColours)
{
    GrantAll();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    struct Case {
        const char* number;
        COLORREF text;
        COLORREF background;
    } const cases[] = {
        {"JH-2002", RGB(128, 128, 128), RGB(250, 250, 250)}, // off and frozen
        {"ZT-1002", RGB(10, 10, 10), RGB(255, 204, 204)},    // frozen
        {"ZT-1001", RGB(10, 10, 10), 0},
    };
    // Cells are reached through the index of a column found by name, so the test holds when
    // columns are reordered.
    const ColumnInfo* offColumn = grid->FindColumnByName("is_off");
    const ColumnInfo* holdColumn = grid->FindColumnByName("is_hold");
    const ColumnInfo* nameColumn = grid->FindColumnByName("name");
    ASSERT_NE(offColumn, nullptr);
    ASSERT_NE(holdColumn, nullptr);
    ASSERT_NE(nameColumn, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const int rowId = RowOfGoods(*page, c.number);
        RowInfo* row = grid->FindRow(rowId);
        ASSERT_NE(row, nullptr);
        const RowItem* name = row->Cell(nameColumn->m_index);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->m_textColor, c.text);
        EXPECT_EQ(name->m_bkColor, c.background);
        const RowItem* off = row->Cell(offColumn->m_index);
        const RowItem* hold = row->Cell(holdColumn->m_index);
        ASSERT_TRUE(off && hold);
        // The same two colours are expected in all three cases, whether the flag is set or not.
        EXPECT_EQ(off->m_bkColor, RGB(251, 160, 195));
        EXPECT_EQ(hold->m_bkColor, RGB(155, 200, 150));
    }
}

// The helpers address fields of the PSS_GOODS form by name. They assert inside void functions, so
// a missing field ends the helper but not the test that called it.
class PssGoodsEditorTest : public PssGoodsPagesTest
{
  protected:
    // mode 1 new, 2 modify, 3 view; the stored record's number shows once it loaded.
    std::unique_ptr<CRZPSSGoodsDlg> OpenEditor(int mode, const char* id)
    {
        DialogOpenArgs args;
        args.mode = mode;
        args.newRecord = mode == 1;
        args.width = 600;
        args.height = 720;
        if (id != nullptr)
            args.SetField("id", id);
        auto editor = Make<CRZPSSGoodsDlg>("CRZPSSGoodsDlg", args, CRZBaseDlg::kEmptyTemplate);
        // A new record has no id and nothing to load. For a stored one, the number on the form
        // must match the store before a test edits anything, or the load could overwrite the edit.
        if (editor && id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return Value(*editor, "number") == StoredRecord(fake, kPssGoodsRecords, id)["number"];
                },
                10000));
        }
        return editor;
    }
    // Setting the value alone derives nothing; OnItemModified is what makes the editor react, as
    // after typing. The text is taken as GBK and stored as UTF-8.
    static void TypeField(CRZPSSGoodsDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.FindItemIn("PSS_GOODS", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(platform::GbkToUtf8String(value).c_str());
        editor.OnItemModified(0, item->id);
    }
    // A choice goes through OnItemChanged, not OnItemModified, and passes the entry's code rather
    // than its text.
    static void ChooseField(CRZPSSGoodsDlg& editor, const char* name, const char* code)
    {
        CControlItem* item = editor.FindItemIn("PSS_GOODS", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(code);
        editor.OnItemChanged(0, item->id);
    }
    // Gives a combo its entries directly. The fill comes last because it works from the entries
    // added to the item, and a test calls this before choosing a code.
    static void OfferConstants(CRZPSSGoodsDlg& editor, const char* name,
                               std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        CControlItem* item = editor.FindItemIn("PSS_GOODS", name);
        ASSERT_NE(item, nullptr) << name;
        item->table_name.Empty();
        for (const auto& [code, text] : entries)
            (void)item->AddItem(code, text, code, nullptr, nullptr, 0);
        item_windows::FillComboFromLookup(*item);
    }
    // The text is UTF-8, so a test converts Chinese values to GBK before comparing them; digits
    // need no conversion.
    static std::string Value(CRZPSSGoodsDlg& editor, const char* name)
    {
        return editor.GetItemValue("PSS_GOODS", name).str();
    }
    // The colour shows whether a field is marked as required. The field has to exist on the form.
    static COLORREF Caption(CRZPSSGoodsDlg& editor, const char* name)
    {
        return editor.FindItemIn("PSS_GOODS", name)->value_color;
    }
};

// The deciding right depends on the mode: creating needs pss_goods_new, while changing and viewing
// need pss_goods_update. A view with that right already has the edit buttons, since it can be
// switched to editing.
TEST_F(PssGoodsEditorTest, TheModeGivesTheTitleAndWhoMaySave)
{
    struct Case {
        int mode;
        const char* id;
        const char* right;
        const char* title;
        bool editRow; // 修改, 保存, 退出 rather than 确定
    } const cases[] = {
        {1, nullptr, "pss_goods_new", "新增商品", true},
        // A new record needs the right to create goods, the other right is not enough.
        {1, nullptr, "pss_goods_update", "新增商品", false},
        {2, "8101", "pss_goods_update", "修改商品信息", true},
        {3, "8101", "pss_goods_update", "商品信息", true},
        {3, "8101", "pss_goods_new", "商品信息", false},
        {3, "8101", nullptr, "商品信息", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + (c.right ? c.right : "none"));
        // Rights would otherwise add up over the cases, and the last one, which expects none,
        // would still hold the earlier ones.
        pss.rights.Clear();
        if (c.right != nullptr)
            pss.Grant(c.right);
        auto editor = OpenEditor(c.mode, c.id);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->GetCaptionText(), c.title);
        EXPECT_EQ(editor->FindItemById(kCmdSave) != nullptr, c.editRow);
        EXPECT_EQ(editor->FindItemById(kCmdOk) != nullptr, !c.editRow);
        editor->DestroyWindow();
    }
}

TEST_F(PssGoodsEditorTest, PackageWeightAndVolumeFollowTheItemAndItsWholePieces)
{
    GrantAll();
    pss.Grant("pss_goods_update");
    auto editor = OpenEditor(1, nullptr);
    ASSERT_TRUE(editor);
    struct Case {
        const char* field;
        const char* value;
        const char* weight;
        const char* volume;
    } const cases[] = {
        {"item_weight", "1.5", "0.000000", ""},
        {"package_piece", "10", "15.000000", "0.000000"},
        {"item_volume", "0.0123456", "15.000000", "0.123460"},
        {"package_piece", "2.9", "3.000000", "0.024692"},
        {"package_piece", "", "0.000000", "0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        TypeField(*editor, c.field, c.value);
        EXPECT_EQ(Value(*editor, "package_weight"), c.weight);
        EXPECT_EQ(Value(*editor, "package_volume"), c.volume);
    }
    // A product past 64 bits warns and leaves the package weight as it was.
    TypeField(*editor, "package_piece", "4");
    // 9.2e12 alone still fits at six decimals, as 9.2e18. Times 4 pieces it becomes 3.68e19, above
    // the signed 64-bit limit of about 9.22e18, so the earlier 1.5 x 4 = 6.000000 stays.
    const std::vector<std::string> warnings =
        WarningsOf([&] { TypeField(*editor, "item_weight", "9200000000000"); });
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "数量超出范围！");
    EXPECT_EQ(Value(*editor, "package_weight"), "6.000000");
}

TEST_F(PssGoodsEditorTest, AViewDerivesNothingUntilModify)
{
    pss.Grant("pss_goods_update");
    auto editor = OpenEditor(3, "8107");
    ASSERT_TRUE(editor);
    const std::string stored = Value(*editor, "package_weight");
    TypeField(*editor, "package_piece", "6");
    EXPECT_EQ(Value(*editor, "package_weight"), stored);
    EXPECT_FALSE(IsEnabled(*editor, 1901));
    // After this command the view accepts edits, and the same input that was ignored above is
    // derived.
    editor->OnCommandId(0, 1938);
    TypeField(*editor, "package_piece", "6");
    // 27.6 for 6 pieces means the stored item weighs 4.6.
    EXPECT_EQ(Value(*editor, "package_weight"), "27.600000");
    EXPECT_EQ(editor->GetCaptionText(), "商品信息");
}

// The unit is copied at the moment the meter is chosen. Weight takes the text 千克 of the chosen
// code kg, not the code itself.
TEST_F(PssGoodsEditorTest, TheStockMeterMakesItsUnitRequiredAndFillsTheUnit)
{
    pss.Grant("pss_goods_new");
    auto editor = OpenEditor(1, nullptr);
    ASSERT_TRUE(editor);
    OfferConstants(*editor, "stock_meter", {{"piece", "按件"}, {"weight", "按重量"}, {"box", "按箱"}});
    OfferConstants(*editor, "weight_unit", {{"kg", "千克"}, {"t", "吨"}});
    TypeField(*editor, "piece_unit", "只");
    ChooseField(*editor, "weight_unit", "kg");
    // The order matters: box requires no unit and leaves the previous one, so it shows 只 only
    // because piece comes just before it.
    struct Case {
        const char* meter;
        const char* required;
        std::string unit;
    } const cases[] = {
        {"weight", "weight_unit", "千克"},
        {"piece", "piece_unit", "只"},
        {"box", nullptr, "只"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        ChooseField(*editor, "stock_meter", c.meter);
        // All three units are checked for each meter, so a mark left over from the previous choice
        // would be caught.
        for (const char* unit : {"piece_unit", "weight_unit", "volume_unit"}) {
            const bool required = c.required != nullptr && std::string(unit) == c.required;
            EXPECT_EQ(Caption(*editor, unit) == kPaletteRequiredCaption, required) << unit;
        }
        EXPECT_EQ(platform::Utf8ToGbkString(Value(*editor, "unit")), c.unit);
    }
    // A piece unit typed afterwards waits for the next choice.
    ChooseField(*editor, "stock_meter", "piece");
    TypeField(*editor, "piece_unit", "箱");
    EXPECT_EQ(platform::Utf8ToGbkString(Value(*editor, "unit")), "只");
    EXPECT_EQ(Caption(*editor, "number"), kPaletteMarkedCaption);
    // The supplier is required as well, which is what the save test below relies on.
    EXPECT_EQ(Caption(*editor, "supplier_name"), kPaletteRequiredCaption);
}

// A stored record is saved to the update path. The new one, which would go to the insert path, is
// stopped by the required-field check before anything is sent.
TEST_F(PssGoodsEditorTest, ASaveGoesToInsertOrUpdateByTheRecordId)
{
    // The stock meters as the session's constant table gives them.
    const std::initializer_list<std::pair<const char*, const char*>> kStockMeters = {
        {"piece", "按件"}, {"weight", "按重量"}, {"box", "按箱"}, {"volume", "按体积"}};
    // The form's fields are windows, as in the program: the save sends the supplier its combo shows.
    ItemWindowsScope itemWindows;
    // Declared before both editors, so it is destroyed after them and the field windows stay
    // available for as long as an editor lives.
    itemWindows.Install();
    pss.Grant("pss_goods_new");
    pss.Grant("pss_goods_update");
    {
        auto editor = OpenEditor(2, "8104");
        ASSERT_TRUE(editor);
        OfferConstants(*editor, "stock_meter", kStockMeters);
        TypeField(*editor, "remark", "春节备货");
        const size_t before = fake.CallsTo("/api/updatePSSGoods").size();
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/updatePSSGoods", before + 1));
        EXPECT_EQ(platform::Utf8ToGbkString(StoredRecord(fake, kPssGoodsRecords, "8104")["remark"]),
                  "春节备货");
        editor->DestroyWindow();
    }
    auto editor = OpenEditor(1, nullptr);
    ASSERT_TRUE(editor);
    // The required supplier is missing: nothing is sent.
    OfferConstants(*editor, "stock_meter", kStockMeters);
    // Name and stock meter are filled in so that the warning can be traced to the supplier.
    TypeField(*editor, "name", "挂面");
    ChooseField(*editor, "stock_meter", "piece");
    const size_t before = fake.CallsTo("/api/insertPSSGoods").size();
    // WarningsOf returns only after outstanding work is done, so the insert count read afterwards
    // is final.
    const std::vector<std::string> warnings = WarningsOf([&] { editor->OnCommandId(0, 1901); });
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "【供应商名称:】的内容不能为空，请输入正确内容后再保存!");
    EXPECT_EQ(fake.CallsTo("/api/insertPSSGoods").size(), before);
}
