// The query-filter editor and its field picker on real item windows: the kinds the picker gives
// the columns, the rows it offers and hands back, and the condition rows the form builds from
// them, with their operator lists, places and the 保存 that sends nothing.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZQuerySubDlg.h"
#include "Tavo/framework/pickers/FrameworkPickerCreators.h"
#include "Tavo/framework/pickers/SelectTableItemDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// Gives the picker and form tests the table definitions, the child page template, real item
// windows and a visible popup to own the dialogs.
class QueryFilterTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Cleared here and again in TearDown, so that a scripted action left unused by one test
        // cannot run in the next one's dialog.
        ClearModalScript();
        // theTableContainer is global and outlives a test, so the definitions are loaded only when
        // missing. A test that changes them has to undo the change itself.
        if (theTableContainer.FindUITable("ui_query_temp_item") == nullptr)
            theTableContainer.LoadDefinitions();
        RegisterChildPageTemplate();
        itemWindows.Install();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 800), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        ClearModalScript();
        // Restored only after the owner window is gone, the reverse of the order in SetUp.
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }

    // Neither the item nor its window is checked, so the dialog must already have been created.
    static CMyListCtrl& FieldGrid(CSelectTableItemDlg& dlg)
    {
        return *static_cast<CMyListCtrl*>(dlg.FindItem(CSelectTableItemDlg::kList)->window);
    }
    // Goes by position from top to bottom and through the row id to the record, so the codes come
    // out in row order.
    static std::vector<std::string> Codes(const CMyListCtrl& grid)
    {
        std::vector<std::string> codes;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            codes.push_back(grid.GetItemData(grid.GetRowId(pos))->GetValue("code").str());
        return codes;
    }
    // Ticks the row whose code matches; a code that the grid does not offer ticks nothing and
    // raises no failure here.
    static void Tick(CMyListCtrl& grid, const std::string& code)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            if (grid.GetItemData(grid.GetRowId(pos))->GetValue("code") == code.c_str())
                grid.SetCheck(grid.GetRowId(pos), 0, 1);
    }
    // item_type/item_code/item_name (GBK) of each chosen field.
    static std::vector<std::string> Chosen(const CAPPParamItem& tree)
    {
        std::vector<std::string> out;
        for (const auto& item : tree.children) {
            // The conversion works in place, so it is given a copy and the tree keeps its UTF-8
            // name. The expected names in the tests are plain literals, not u8 ones.
            CString name(item->GetChildValue("item_name"));
            Utf8ToGbk(name);
            out.push_back(item->GetChildValue("item_type") + "/" + item->GetChildValue("item_code") + "/" +
                          name.str());
        }
        return out;
    }

    ItemWindowsScope itemWindows;
    CWnd owner;
};

TEST_F(QueryFilterTest, EachColumnGetsTheConditionKindOfItsValueKindAndLookup)
{
    struct Case {
        const char* valueKind;
        const char* lookup;
        const char* kind;
    };
    // The RZ_CONSTANT lookup outranks the value kind: an int with it is "C" and not "N". Another
    // lookup such as RZ_CUSTOMER changes nothing, and the string stays "S".
    const Case cases[] = {
        {"int", "RZ_CONSTANT", "C"}, {"string", "RZ_CONSTANT", "C"},
        {"string", "", "S"},         {"string", "RZ_CUSTOMER", "S"},
        {"date", "", "T"},           {"datetime", "", "T"},
        {"bool", "", "B"},           {"money", "", "N"},
        {"float", "", "N"},          {"int", "", "N"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CSelectTableItemDlg::ConditionKind(c.valueKind, c.lookup), c.kind)
            << c.valueKind << c.lookup;
}

TEST_F(QueryFilterTest, PickerOffersTheCaptionedColumnsAndHandsBackTheTickedOnesInRowOrder)
{
    // A column without a caption joins the definition for this test.
    CControlItem* company = theTableContainer.FindTable("COMPANY");
    ASSERT_NE(company, nullptr);
    // This alters the shared COMPANY definition, so the column must be taken out again before the
    // test ends.
    CControlItem* uncaptioned = company->AddColumn("note_t100", "", "string", 80, 0);
    ASSERT_NE(uncaptioned, nullptr);

    RegisterFrameworkPickerCreators();
    CAPPParamItem chosen;
    DialogOpenArgs args;
    args.owner = &owner;
    args.width = 600;
    args.height = 600;
    args.SetField("table_name", "COMPANY");
    // The ticked fields are written into this tree, which therefore has to live until the modal
    // call has returned.
    args.resultTree = &chosen;
    std::vector<std::string> offered;
    // Queued before the dialog opens and run with its window while it is modal. All that the
    // checks need is copied out to offered here, since the dialog is not available after the call.
    PushModalAction([&](HWND dialog) {
        auto& dlg = *static_cast<CSelectTableItemDlg*>(CWnd::FromHandle(dialog));
        CMyListCtrl& grid = FieldGrid(dlg);
        offered = Codes(grid);
        // Ticked out of row order: they come back in row order.
        for (const char* code : {"is_collected", "type", "name", "begin_date", "max_accounts"})
            Tick(grid, code);
        dlg.OnCommandId(0, 1911);
    });
    // EXPECT rather than ASSERT: an early return at this point would skip the cleanup and leave
    // the extra column for later tests.
    EXPECT_EQ(OpenDialogModal("CSelectTableItemDlg", args), IDOK);
    (void)company->RemoveChild(uncaptioned);
    // RemoveChild only detaches the column, so deleting it is left to the caller.
    delete uncaptioned;

    for (const char* absent : {"id", "domain_id", "host_id", "note_t100"})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), absent), offered.end()) << absent;
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "name");
    // One field for each condition kind. is_collected was ticked first and comes back last, which
    // shows that the row order decides.
    EXPECT_EQ(Chosen(chosen),
              (std::vector<std::string>{"S/name/全称名称", "C/type/类型", "T/begin_date/起始日期",
                                        "N/max_accounts/最多帐号数", "B/is_collected/服务费已收"}));
}

TEST_F(QueryFilterTest, PickerWithNothingTickedOrAnUnknownTableGivesNothing)
{
    // The lower-case name is there because the lookup minds case: "company" finds no columns, just
    // like a table that does not exist.
    for (const char* table : {"COMPANY", "NO_SUCH_TABLE", "company"}) {
        CSelectTableItemDlg dlg(&owner);
        dlg.SetDialogSize(600, 600);
        dlg.m_tableName = table;
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        CMyListCtrl& grid = FieldGrid(dlg);
        EXPECT_EQ(grid.GetItemCount() > 0, std::string(table) == "COMPANY") << table;
        // The current row alone chooses nothing: only ticks do.
        if (grid.GetItemCount() > 0)
            grid.SetCurSel(0);
        // Validation succeeds with nothing ticked; the result is simply empty.
        EXPECT_TRUE(dlg.ValidateForm());
        EXPECT_TRUE(dlg.m_result.Records().empty()) << table;
        dlg.DestroyWindow();
    }
}

// The form at 680 wide, as the editor gives it at 700 x 600.
class QueryFormTest : public QueryFilterTest
{
  protected:
    void SetUp() override
    {
        QueryFilterTest::SetUp();
        // Type and size are set before Create, since the form lays itself out from them while it
        // is created.
        form.m_templateType = "CHARGE_LIST";
        form.SetDialogSize(kWidth, 500);
        ASSERT_TRUE(form.Create(kChildPageTemplateId, &owner));
        form.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The form goes first, because the base TearDown destroys the window that owns it.
        form.DestroyWindow();
        QueryFilterTest::TearDown();
    }
    // Builds an entry with the same three children that Chosen reads from the picker's result,
    // with the name in UTF-8.
    static void AddField(CAPPParamItem& fields, const char* type, const char* code,
                         const std::string& utf8Name)
    {
        CAPPParamItem* item = fields.AddObject("item");
        item->AddChild("item_type", type);
        item->AddChild("item_code", code);
        item->AddChild("item_name", utf8Name);
    }
    // "name:control:valueKind:caption:left-right" of each item of a row.
    static std::vector<std::string> RowItems(const CControlItem* group)
    {
        // An item without a caption leaves its part empty, which is where the double colon in
        // "op_type:combo:string::340-420" comes from.
        std::vector<std::string> out;
        for (const CControlItem* item : group->GetChildren())
            out.push_back(item->name.str() + ":" + item->type.str() + ":" + item->db_type.str() + ":" +
                          item->displayname.str() + ":" + std::to_string(item->value_rc.left) + "-" +
                          std::to_string(item->value_rc.right));
        return out;
    }

    static constexpr int kWidth = 680;
    CRZQuerySubDlg form{nullptr};
};

TEST_F(QueryFormTest, EachFieldKindGetsItsRowAndOperatorList)
{
    EXPECT_EQ(form.m_apiPaths[kPathInsert], "/api/insertQueryTemp");
    EXPECT_EQ(form.m_apiPaths[kPathUpdate], "/api/updateQueryTemp");
    ASSERT_NE(form.FindItemIn(CRZQuerySubDlg::kForm, "query_name"), nullptr);
    // 122 is where the first condition row goes; each added row moves it down by 38.
    EXPECT_EQ(form.m_nextRowY, 122);

    CAPPParamItem fields;
    AddField(fields, "S", "fee_name", Utf8(u8"费用名称"));
    AddField(fields, "N", "rate", Utf8(u8"费率"));
    AddField(fields, "C", "fee_type", Utf8(u8"费用类型"));
    AddField(fields, "T", "billing_date", Utf8(u8"结算日期"));
    AddField(fields, "B", "is_reconciled", Utf8(u8"对账"));
    AddField(fields, "X", "odd", "odd");
    form.AddConditionRows(&fields);

    const CControlItem* rows = form.FindItem(CRZQuerySubDlg::kRows);
    ASSERT_NE(rows, nullptr);
    // Six fields go in and "X" is dropped. ASSERT, because the loop below indexes five rows.
    ASSERT_EQ(rows->GetChildren().size(), 5u) << "a kind without a row shape adds nothing";
    // vw = (680 - 8) / 2 - 80 = 256; the value box follows the 80 wide caption from x 4.
    struct Case {
        const char* code;
        const char* operators;
        std::vector<std::string> items;
    };
    // The value box ends at 84 + 256 = 340. The operator list starts right there for "S" and "B"
    // rows and 4 further on for the others, and ends at 420 in each. In a date row item_value
    // shares the box of item_value1, and the second date runs from 424 to 676, 4 short of the
    // form's width.
    const Case cases[] = {
        {"fee_name", "op_str", {"item_value1:edit:string:费用名称::84-340", "op_type:combo:string::340-420"}},
        {"rate", "op_no", {"item_value1:edit:float:费率::84-340", "op_type:combo:string::344-420"}},
        {"fee_type",
         "op_sta",
         {"item_value1:combo:string:费用类型::84-340", "op_type:combo:string::344-420"}},
        {"billing_date",
         "op_dt",
         {"item_value1:datetime:datetime:结算日期::84-340", "item_value:edit:int:结算日期::84-340",
          "op_type:combo:string::344-420", "item_value2:datetime:datetime::424-676"}},
        {"is_reconciled", "op_bool", {"item_value1:edit:bool:对账::84-340", "op_type:combo:string::340-420"}},
    };
    int y = 122;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const CControlItem* group = rows->GetChildren()[i];
        EXPECT_EQ(group->name, c.code);
        EXPECT_EQ(group->type, "group");
        EXPECT_EQ(RowItems(group), c.items) << c.code;
        const CControlItem* op = group->FindItemSz("op_type");
        ASSERT_NE(op, nullptr) << c.code;
        EXPECT_EQ(op->table_name, "RZ_CONSTANT") << c.code;
        EXPECT_EQ(op->table_type_item_value, c.operators) << c.code;
        EXPECT_EQ(op->value_rc.top, y) << c.code;
        EXPECT_EQ(op->value_rc.Height(), 38) << c.code;
        y += 38;
    }
    // 保存 one line below the last row, centred.
    const CControlItem* save = form.FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    // The next free row is at 122 + 190 = 312, and the button sits one row height below it, at
    // 350.
    EXPECT_EQ(save->name_rc.top, 122 + 5 * 38 + 38);
    EXPECT_EQ(form.m_nextRowY, 122 + 5 * 38);
    // At least 8 + 38 + 312 = 358, so the initial height takes in the rows added later.
    EXPECT_GE(form.GetInitialHeight(), 8 + 38 + form.m_nextRowY);
}

TEST_F(QueryFormTest, ASecondAddAppendsAFieldTwiceIsRefusedAndSaveSendsNothing)
{
    CAPPParamItem first;
    AddField(first, "S", "fee_name", Utf8(u8"费用名称"));
    form.AddConditionRows(&first);
    CAPPParamItem second;
    AddField(second, "S", "fee_name", Utf8(u8"费用名称"));
    AddField(second, "N", "rate", Utf8(u8"费率"));
    form.AddConditionRows(&second);
    const CControlItem* rows = form.FindItem(CRZQuerySubDlg::kRows);
    // The repeated fee_name is skipped without leaving a gap: rate takes the second place, at 122
    // + 38 = 160, and the button moves to 236.
    ASSERT_EQ(rows->GetChildren().size(), 2u);
    EXPECT_EQ(rows->GetChildren()[1]->name, "rate");
    EXPECT_EQ(rows->GetChildren()[1]->FindItemSz("op_type")->value_rc.top, 122 + 38);
    EXPECT_EQ(form.FindItemById(kCmdSave)->name_rc.top, 122 + 2 * 38 + 38);
    // Each new item has its window.
    for (const CControlItem* group : rows->GetChildren())
        for (const CControlItem* item : group->GetChildren())
            EXPECT_NE(item->window, nullptr) << group->name.str() << "." << item->name.str();

    // Emptied first, so a call made during the set-up cannot be mistaken for one made by saving.
    // Both ways to save are tried, through the command and directly, and ProcessEvents lets posted
    // work run before the check.
    environment.lastApi.clear();
    form.OnCommandId(0, kCmdSave);
    form.SaveForm(0, kCmdSave);
    ProcessEvents();
    EXPECT_EQ(environment.lastApi, "");
    EXPECT_EQ(rows->GetChildren().size(), 2u);
}

TEST_F(QueryFormTest, WithoutTheRowsItemNoRowIsAdded)
{
    CControlItem* rows = form.FindItem(CRZQuerySubDlg::kRows);
    // RemoveItem only detaches, so the item is deleted by hand. From here on the form has no place
    // to put a row.
    form.RemoveItem(rows);
    delete rows;
    CAPPParamItem field;
    field.AddChild("item_type", "S");
    field.AddChild("item_code", "fee_name");
    field.AddChild("item_name", "x");
    // Called directly because its result tells of the failure: -1 instead of a row position. The
    // numbers are the usual ones of the first row: top 122, caption 80, value box 256, height 38.
    EXPECT_EQ(form.AddConditionRow(&field, 122, 80, 256, 38), -1);
}

} // namespace
