// The goods page against the fake service's goods: its buttons by rights and by the deciding
// rows, the five state actions each for its own rows, the flag filters as request parameters;
// the goods editor's stock-meter captions, its refusals, view mode and copy-new; the category
// list's buttons by rights.

#include "Tavo/controls/Palette.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/goods/GoodsFormLayout.h"
#include "Tavo/wms/goods/RZWMSGoodsMgSubDlg.h"
#include "Tavo/wms/goods/RZWMSItemClassifyMgDlg.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceGoods.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the goods list page, the goods editor, a goods picker and the category list through their
// command handlers, then checks the buttons, the requests recorded by the fake service and the
// records in its store. Rights and user type are set on the session before a window is opened,
// because the buttons and filters it gets depend on them. On the list page, Select sets the ticks
// and the current row and refreshes the buttons, and a command then acts on those rows. Posts
// arrive while messages are pumped, so tests note the number of calls beforehand and wait for one
// more. Some case tables share one page and store, so their order matters.
constexpr const char* kGoodsPageRights[] = {"wms_goods_new",    "wms_goods_upper",   "wms_goods_off",
                                            "wms_goods_hold",   "wms_goods_release", "wms_goods_delete",
                                            "item_classify_mg", "wms_goods_pic"};

} // namespace

// Holds the helpers for the goods list. The editor tests derive from it to reuse the rights and
// the request helpers.
class GoodsPagesTest : public WmsStockPageTest
{
  protected:
    // Call it before OpenGoods or OpenEditor. Tests about a missing right grant single rights
    // instead.
    void GrantGoodsPage()
    {
        for (const char* right : kGoodsPageRights)
            wms.Grant(right);
    }
    // Returns the page only after its rows are loaded, so callers can look goods up at once. The
    // cast is tried while the first pointer still owns the dialog: if the type is wrong, that
    // pointer frees it, and only after a successful cast does ownership move to the typed pointer.
    std::unique_ptr<CRZWMSGoodsMgSubDlg> OpenGoods()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSGoodsMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSGoodsMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSGoodsMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        // The expected row count comes from the fake store, not from a constant, so goods added to
        // the sample data do not break the wait.
        const int all = static_cast<int>(WmsMasterRecordCount(fake.RecordStore(), "WMS_GOODS"));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == all; },
            10000));
        return owned;
    }
    // Returns the row id, not the display position; a caller that needs a position converts it
    // with GetRowIndex. An unknown number records a test failure and yields 0, since a function
    // with a return value cannot use a fatal gtest assertion.
    static int RowOfGoods(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no goods " << number;
        return 0;
    }
    // Replaces the whole choice: old ticks are cleared, and a null current leaves no current row.
    // The buttons are refreshed last, after pending events, so IsEnabled can be asked right away.
    static void Select(CMyDialog& page, const std::vector<const char*>& ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(RowOfGoods(page, number), 0, 1);
        // SetCheck above takes a row id while SetCurSel takes a position, hence the conversion
        // here; -1 means no current row.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfGoods(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that was never created also reads as disabled. Tests about rights therefore compare
    // FindItemById with null instead.
    static bool IsEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // The command neither asks nor sends anything to the path.
    void ExpectNoPost(CMyDialog& page, int command, const std::string& path)
    {
        // A yes is prepared although no question is expected: if one were asked, it would be
        // recorded and the command could go on to the post that the last check looks for.
        questions.clear();
        AnswerQuestion(true);
        // Earlier cases may have posted to the same path, so the count is compared with the one
        // before the command and not with zero.
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        EXPECT_TRUE(WaitUntilDone());
        // The prepared answer should still be unused here; left in place, it could answer a box of
        // a later case.
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(fake.CallsTo(path).size(), before);
    }
    // Flattens the fields of all sent items into one list. Comparing it with entries such as
    // id=9301 also proves that an item carries nothing but its id, because a further field would
    // show up as an extra entry.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields)
                ids.push_back(field);
        }
        return ids;
    }
};

TEST_F(GoodsPagesTest, ButtonsFollowTheDecidingRows)
{
    GrantGoodsPage();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // A button named in neither list is not checked for that case; the second case, for example,
    // says nothing about freezing.
    struct Case {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // TH-3001 free and on shelf, TH-3002 frozen, TH-3003 off shelf, HF-4002 off shelf and frozen.
    const Case cases[] = {
        {"three ticked, one frozen",
         {"TH-3001", "TH-3002", "HF-4001"},
         nullptr,
         {kCmdFreeze, kCmdRelease, kCmdTakeOffShelf, kCmdPrintGoodsLabels},
         {kCmdShelve, kCmdDelete}},
        {"the ticked off-shelf row decides over the current one",
         {"TH-3003"},
         "TH-3001",
         {kCmdShelve, kCmdDelete},
         {kCmdTakeOffShelf}},
        {"the current row off shelf and frozen",
         {},
         "HF-4002",
         {kCmdShelve, kCmdDelete, kCmdRelease},
         {kCmdTakeOffShelf, kCmdFreeze}},
        {"nothing chosen",
         {},
         nullptr,
         {},
         {kCmdFreeze, kCmdRelease, kCmdTakeOffShelf, kCmdShelve, kCmdDelete, kCmdPrintGoodsLabels}},
    };
    // One fitting row is enough to enable an action. In the first case TH-3002 is frozen and the
    // other two are not, so both freeze and release are on; none of the three is off shelf, so
    // shelving and deleting are off. The current row counts only when nothing is ticked.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Select(*page, test.ticked, test.current);
        for (int id : test.enabled)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (int id : test.disabled)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
}

TEST_F(GoodsPagesTest, EachStateActionPostsOnlyTheRowsItChanges)
{
    GrantGoodsPage();
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // Ticked and current describe the choice made before the command, and posted lists the fields
    // expected in the request, in order.
    struct Case {
        int command;
        const char* path;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<std::string> posted; // empty: neither asked nor sent
    };
    // The cases run in this order on one page and one store. The freeze leaves out TH-3002 (9302),
    // which is frozen already. The last case ticks GC-5001 while TH-3003 is current: TH-3003 was
    // shelved two cases earlier and could be taken off again, so only the tick keeps it out of the
    // request.
    const Case cases[] = {
        {kCmdFreeze, "/api/holdWMSGoods", {"TH-3001", "TH-3002", "HF-4001"}, nullptr, {"id=9301", "id=9304"}},
        // The answer to the hold froze two more: all three are released.
        {kCmdRelease,
         "/api/releaseWMSGoods",
         {"TH-3001", "TH-3002", "HF-4001"},
         nullptr,
         {"id=9301", "id=9302", "id=9304"}},
        {kCmdShelve, "/api/upperWMSGoods", {}, "TH-3003", {"id=9303"}},
        // Only off-shelf goods are deleted: on-shelf ones are left out, here all of them.
        {kCmdDelete, "/api/deleteWMSGoods", {"TH-3001", "HF-4001"}, nullptr, {}},
        {kCmdTakeOffShelf, "/api/offWMSGoods", {"GC-5001"}, "TH-3003", {"id=9306"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        Select(*page, test.ticked, test.current);
        // An expected empty request needs its own path, since waiting for a post that never comes
        // would fail the test.
        if (test.posted.empty()) {
            ExpectNoPost(*page, test.command, test.path);
            continue;
        }
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(test.path).size();
        page->OnCommandId(0, test.command);
        // Waits for one call more than before, so an older call to the path cannot satisfy it.
        ASSERT_TRUE(AwaitPost(test.path, before + 1));
        EXPECT_EQ(IdsSentTo(test.path), test.posted);
        // One question covers the whole batch: releasing three goods asks once, not three times.
        ASSERT_EQ(questions.size(), 1U);
    }
    // The service's answers are merged into the rows.
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", "9304")["is_hold"], "0");
    // Also shows that the last case spared this goods item: it was the current row then, and
    // taking it off would have set the flag back to 1.
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", "9303")["is_off"], "0");
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", "9306")["is_off"], "1");
    EXPECT_NE(page->GetMainListControl()->GetItemData(RowOfGoods(*page, "TH-3003"))->GetValue("is_off"), "1");
}

TEST_F(GoodsPagesTest, AnActionWithoutItsRightSendsNothing)
{
    // Only the hold right is granted, and before opening, because the page creates its buttons by
    // the rights it finds.
    wms.Grant("wms_goods_hold");
    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // The buttons the rights allow; 打印标签 for everyone.
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdRelease), nullptr);
    EXPECT_NE(page->FindItemById(kCmdFreeze), nullptr);
    EXPECT_NE(page->FindItemById(kCmdPrintGoodsLabels), nullptr);
    // TH-3002 is frozen and thus fits the release; with a fitting row ticked, the missing right is
    // the only thing left to stop the command.
    Select(*page, {"TH-3002"}, nullptr);
    ExpectNoPost(*page, kCmdRelease, "/api/releaseWMSGoods");
}

// A customer's own login lists only its goods: it gets no customer filter, and the others pick
// the customer from the customers. A flag filter sends the code picked; 全部 sends no flag.
TEST_F(GoodsPagesTest, TheBarSendsThePickedFlagAndHasACustomerFilterOnlyForTheCompany)
{
    const struct {
        const char* userType;
        bool customerFilter;
    } cases[] = {{"company", true}, {"custom", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userType);
        // Has to be set before the page opens, since the filter bar is checked as it was built for
        // that user type.
        wms.userType = c.userType;
        auto page = OpenGoods();
        ASSERT_TRUE(page);
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        const CControlItem* customer = bar->FindItemSz("customer_name");
        EXPECT_EQ(customer != nullptr, c.customerFilter);
        if (customer != nullptr) {
            // The filter looks customers up in RZ_CUSTOMER, with id as the code and name as the
            // text.
            EXPECT_EQ(customer->table_name, CString("RZ_CUSTOMER"));
            EXPECT_EQ(customer->table_code_item_name, CString("id"));
            EXPECT_EQ(customer->table_descr_item_name, CString("name"));
        }
        // Each expected string joins the entries as code=text with a trailing space. The first
        // entry has an empty code, which is why the strings start with an equals sign.
        for (const auto& [name, shown] : {std::pair{"is_off", u8"=全部 0=上架 1=下架 "},
                                          std::pair{"is_hold", u8"=全部 0=未冻 1=冻结 "}}) {
            const CControlItem* flag = bar->FindItemSz(name);
            ASSERT_NE(flag, nullptr);
            std::string entries;
            for (const CControlItem* entry : flag->GetChildren())
                entries +=
                    entry->name.str() + "=" + platform::GbkToUtf8String(entry->displayname.str()) + " ";
            EXPECT_EQ(entries, Utf8Text(shown)) << name;
        }
        CControlItem* off = bar->FindItemSz("is_off");
        // Only the shelf flag is picked. The hold flag stays on its empty entry, so its name must
        // not occur anywhere in the request.
        off->SetValue("1");
        // Opening the page may already have queried this path, so the test waits for a call beyond
        // those.
        const size_t before = fake.CallsTo("/api/queryWMSGoods").size();
        page->OnCommandId(0, kCmdQuery);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSGoods").size() > before; }, 10000));
        const std::string sent = fake.CallsTo("/api/queryWMSGoods").back().json;
        EXPECT_NE(sent.find(R"("is_off":"1")"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("is_hold"), std::string::npos) << sent;
        page->DestroyWindow();
    }
}

// Adds the goods editor to the list helpers: opening it for a new or a stored record, entering
// values with the matching notice, and reading values and colours back.
class GoodsEditorTest : public GoodsPagesTest
{
  protected:
    // A null id opens an empty form and returns at once. With an id, the function returns after
    // the record has loaded. As in OpenGoods, a wrong dialog type gives null and the dialog is
    // freed.
    std::unique_ptr<CWarehouseGoodsInfoDlg> OpenEditor(bool isNew, int mode, const char* id)
    {
        DialogOpenArgs args;
        args.newRecord = isNew;
        args.mode = mode;
        args.width = 760;
        args.height = 740;
        if (id != nullptr)
            args.SetField("id", id);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseGoodsInfoDlg", args);
        auto* editor = dynamic_cast<CWarehouseGoodsInfoDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CWarehouseGoodsInfoDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (id != nullptr) {
            // The number field serves as the sign that the record has arrived: it has to equal the
            // number the store holds for this id.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return owned->GetItemValue("WMS_GOODS", "number") ==
                           WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", id)["number"].c_str();
                },
                10000));
        }
        return owned;
    }
    // Types the value into the field as the user does: the text, then its change notice.
    static void TypeField(CWarehouseGoodsInfoDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.FindItemIn("WMS_GOODS", name);
        // A fatal assertion in a helper ends only the helper; the calling test goes on with the
        // failure recorded.
        ASSERT_NE(item, nullptr) << name;
        // Items hold UTF-8; the test's literals are GBK.
        item->SetValue(platform::GbkToUtf8String(value).c_str());
        editor.OnItemModified(0, item->id);
    }
    // For combos: sets the code, not the shown text, and reports it through OnItemChanged, where
    // TypeField uses OnItemModified. The code is passed on unconverted, so callers give plain
    // ASCII.
    static void ChooseField(CWarehouseGoodsInfoDlg& editor, const char* name, const char* code)
    {
        CControlItem* item = editor.FindItemIn("WMS_GOODS", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(code);
        editor.OnItemChanged(0, item->id);
    }
    // The constants a combo offers, as the session's constant table would give them.
    static void OfferConstants(CWarehouseGoodsInfoDlg& editor, const char* name,
                               std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        CControlItem* item = editor.FindItemIn("WMS_GOODS", name);
        ASSERT_NE(item, nullptr) << name;
        // Cleared before the combo is filled, since its entries are to be the ones added here and
        // not those of a table.
        item->table_name.Empty();
        for (const auto& [code, text] : entries)
            (void)item->AddItem(code, text, code, nullptr, nullptr, 0);
        item_windows::FillComboFromLookup(*item);
    }
    static std::string Value(CWarehouseGoodsInfoDlg& editor, const char* name)
    {
        return editor.GetItemValue("WMS_GOODS", name).str();
    }
    // Reads the item's value_color, which is where the editor's required and marked colours are
    // looked for.
    static COLORREF Caption(CWarehouseGoodsInfoDlg& editor, const char* name)
    {
        return editor.FindItemIn("WMS_GOODS", name)->value_color;
    }
};

TEST_F(GoodsEditorTest, TheStockMeterMakesItsUnitRequiredAndFillsTheUnit)
{
    GrantGoodsPage();
    auto editor = OpenEditor(true, 0, nullptr);
    ASSERT_TRUE(editor);
    // The entries must exist before a code is chosen: the unit field is expected to receive the
    // text 千克, not the code kg.
    OfferConstants(*editor, "stock_meter", {{"piece", "按件"}, {"weight", "按重量"}, {"box", "按箱"}});
    OfferConstants(*editor, "weight_unit", {{"kg", "千克"}, {"t", "吨"}});
    TypeField(*editor, "piece_unit", "台");
    ChooseField(*editor, "weight_unit", "kg");
    struct Case {
        const char* meter;
        const char* required; // null: none of the three
        std::string unit;
    };
    // The three run on the same editor, so each one also checks that the mark of the previous
    // meter is gone. Weight copies the text of weight_unit, piece copies the typed 台, and box
    // clears the marks but leaves 台 in the unit.
    const Case cases[] = {
        {"weight", "weight_unit", "千克"},
        {"piece", "piece_unit", "台"},
        {"box", nullptr, "台"}, // another code changes nothing more
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.meter);
        ChooseField(*editor, "stock_meter", test.meter);
        for (const char* unit : {"piece_unit", "weight_unit", "volume_unit"}) {
            const bool required = test.required != nullptr && std::string(unit) == test.required;
            EXPECT_EQ(Caption(*editor, unit) == kPaletteRequiredCaption, required) << unit;
        }
        // The field holds UTF-8 and the expected text is GBK, so the value is converted before
        // comparing.
        EXPECT_EQ(platform::Utf8ToGbkString(Value(*editor, "unit")), test.unit);
    }
    // The number looks required and is not: its caption is one step off the tested red.
    EXPECT_EQ(Caption(*editor, "number"), kPaletteMarkedCaption);
    EXPECT_EQ(Caption(*editor, "name"), kPaletteRequiredCaption);
}

TEST_F(GoodsEditorTest, ARequiredFieldLeftEmptyRefusesTheSaveAndSendsNothing)
{
    GrantGoodsPage();
    auto editor = OpenEditor(true, 0, nullptr);
    ASSERT_TRUE(editor);
    // Name and stock meter are filled in. The weight meter makes the empty weight unit required as
    // well, yet only one warning may come, for the customer.
    TypeField(*editor, "name", "电暖器");
    OfferConstants(*editor, "stock_meter", {{"piece", "按件"}, {"weight", "按重量"}});
    ChooseField(*editor, "stock_meter", "weight");
    std::vector<std::string> warnings;
    // Runs inside the modal loop of the warning: it keeps the text and closes the box, without
    // which the save command would not return.
    platform::test::PushModalAction([&warnings](HWND box) {
        auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
        warnings.push_back(dialog->m_text.str());
        dialog->EndDialog(IDOK);
    });
    const size_t before = fake.CallsTo("/api/insertWMSGoods").size();
    editor->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(fake.CallsTo("/api/insertWMSGoods").size(), before);
    // The customer is the first required field left empty; the goods number is not asked for.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "【所属客户:】的内容不能为空，请输入正确内容后再保存!");
}

TEST_F(GoodsEditorTest, ViewModeDerivesNothingUntilModify)
{
    GrantGoodsPage();
    auto editor = OpenEditor(false, 3, "9301");
    ASSERT_TRUE(editor);
    // The stored value, which must survive a changed piece count while the editor is only viewing.
    EXPECT_EQ(Value(*editor, "package_weight"), "7.2");
    TypeField(*editor, "package_piece", "10");
    EXPECT_EQ(Value(*editor, "package_weight"), "7.2");
    // This command switches from viewing to editing. Typing 10 again then sends a new change
    // notice, and the package weight becomes 12, which is an item weight of 1.2 times 10 pieces.
    editor->OnCommandId(0, 1938);
    TypeField(*editor, "package_piece", "10");
    EXPECT_EQ(Value(*editor, "package_weight"), "12");
}

TEST_F(GoodsEditorTest, CopyNewSavesTheShownGoodsAsANewRecordWithoutItsNumber)
{
    // The form's fields are windows, as in the program: the copy keeps the customer its combo shows.
    ItemWindowsScope itemWindows;
    // Installed before the editor is opened, so that its fields are created as windows.
    itemWindows.Install();
    GrantGoodsPage();
    auto editor = OpenEditor(false, 2, "9301");
    ASSERT_TRUE(editor);
    OfferConstants(*editor, "stock_meter",
                   {{"piece", "按件"}, {"weight", "按重量"}, {"box", "按箱"}, {"volume", "按体积"}});
    editor->OnCommandId(0, kCmdCopyNew);
    // The editor was opened on a stored record; after the copy the flags say new and no longer
    // modify, and the save below has to take the insert path.
    EXPECT_EQ(editor->m_editNew, 1);
    EXPECT_EQ(editor->m_editModify, 0);
    // The empty id makes the copy a record of its own, and the empty number has to be typed anew;
    // the other fields keep what was shown.
    EXPECT_EQ(Value(*editor, "id"), "");
    EXPECT_EQ(Value(*editor, "number"), "");
    TypeField(*editor, "number", "TH-3001B");
    const size_t inserts = fake.CallsTo("/api/insertWMSGoods").size();
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertWMSGoods", inserts + 1));
    const auto sent = ItemsSentTo("/api/insertWMSGoods");
    ASSERT_EQ(sent.size(), 1U);
    // Matches a whole name=value entry, so id= is found only when the id was sent empty and not
    // when it was sent as id=9301.
    const auto has = [&](const std::string& field) {
        return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
    };
    EXPECT_TRUE(has("number=TH-3001B"));
    EXPECT_TRUE(has("id="));
    EXPECT_TRUE(has("customer_id=3101"));
    EXPECT_TRUE(fake.CallsTo("/api/updateWMSGoods").empty());
    // The stored goods stays as it was; a second one joins it.
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", "9301")["number"], "TH-3001");
    EXPECT_EQ(WmsMasterRecords(fake.RecordStore(), "WMS_GOODS", "number", "TH-3001B").size(), 1U);
}

// 添加商品 of a goods picker asks the seam for the goods editor by name: the real editor opens
// modally, for a new goods item of the picker's customer.
TEST_F(GoodsEditorTest, ThePickersAddGoodsOpensANewGoodsItemInTheEditorThroughTheSeam)
{
    GrantGoodsPage();
    // The picker needs no window of its own here; its command handler is called directly with the
    // test's host as parent.
    CWarehouseSelectGoodsDlg picker(&host);
    picker.customerName = platform::GbkToUtf8String("杭州天禾电器有限公司").c_str();
    bool opened = false;
    int isNew = 0;
    std::string title;
    // Everything is noted while the editor is open, because it is gone once the command returns. A
    // box of another type leaves opened false, but is closed all the same so that the test cannot
    // hang.
    platform::test::PushModalAction([&](HWND box) {
        if (auto* editor = dynamic_cast<CWarehouseGoodsInfoDlg*>(CWnd::FromHandle(box))) {
            opened = true;
            isNew = editor->m_editNew;
            title = editor->m_captionText.str();
        }
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    (void)picker.OnCommandId(0, 1448);
    platform::test::ClearModalScript();
    EXPECT_TRUE(opened);
    EXPECT_EQ(isNew, 1);
    EXPECT_FALSE(title.empty());
}

TEST_F(GoodsEditorTest, TheDefaultLabelShowsTheNumberAsABarCodeOverNameAndCustomer)
{
    std::unique_ptr<CControlItem> label(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->name, "WMS_GOODS");
    EXPECT_EQ(label->alias, "i");
    // The label is measured in tenths of a millimetre: 800 by 500 prints as the 80 x 50 mm page
    // that the PDF test measures.
    EXPECT_EQ(label->value_rc.Width(), 800);
    EXPECT_EQ(label->value_rc.Height(), 500);
    struct Line {
        const char* name;
        const char* kind;
        int size;
        int top;
        int bottom;
    };
    // The lines are stacked without gaps, each one starting where the one above ends: 270, then
    // 395.
    const Line lines[] = {{"number", "code_128", 12, 20, 270},
                          {"name", "edit", 14, 270, 395},
                          {"customer_name", "edit", 12, 395, 520}};
    // Checked first and fatally, since the loop indexes the children by position.
    ASSERT_EQ(label->GetChildren().size(), std::size(lines));
    for (size_t n = 0; n < std::size(lines); ++n) {
        const CControlItem* child = label->GetChildren()[n];
        EXPECT_EQ(child->name, lines[n].name);
        EXPECT_EQ(child->type, lines[n].kind);
        EXPECT_EQ(child->value_font_size, lines[n].size);
        EXPECT_EQ(child->value_rc.top, lines[n].top);
        EXPECT_EQ(child->value_rc.bottom, lines[n].bottom);
        // Captions are not printed.
        EXPECT_EQ(child->name_rc.Width(), 0);
        // With a width of 800, 20 and 780 leave the same margin of 20 on both sides.
        EXPECT_EQ(child->value_rc.left, 20);
        EXPECT_EQ(child->value_rc.right, 780);
    }
}

// The default label, stored as the designer's 使用默认 stores it, printed for the current goods
// on the PDF printer: one 80 x 50 mm page with the name and the customer as text and the
// goods number as a bar code that scans back to it.
TEST_F(GoodsPagesTest, TheDefaultGoodsLabelPrintsToAPdfWhoseBarCodeScansToTheNumber)
{
    GrantGoodsPage();
    std::unique_ptr<CControlItem> label(CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate());
    CAPPParamItem stored;
    // The id is the one handed to the print call below, and company, department and type are the
    // same as in the printer setting. The label itself travels as XML in content.
    stored.AddChild("id", "4401");
    stored.AddChild("company_id", "1001");
    stored.AddChild("department_id", "12");
    stored.AddChild("type", "wms_goods_label");
    stored.AddChild("name", platform::GbkToUtf8String("商品标签"));
    stored.AddChild("version", "1");
    stored.AddChild("is_used", "1");
    stored.AddChild("content", label->WriteXml().str());
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&stored));
    // Replaces the printer list for the whole process, so it is set back to null after printing;
    // otherwise later tests would see this one printer too.
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kPdfPrinterName};
        return true;
    });
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "wms_goods_label", "0", kPdfPrinterName), 0);
    TempDir out;
    // Sends the printed file into the temporary directory, where rz_print_bill.pdf is looked for
    // afterwards.
    ASSERT_TRUE(SetConfigValue("e_order_path", out.Path().c_str()));
    // Runs a shell command and returns what it printed. A command that cannot be started gives an
    // empty text, which then fails the check that uses it. The test needs pdfinfo, pdftotext,
    // pdftoppm and zbarimg on the machine.
    const auto output = [](const std::string& command) {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe) != nullptr)
                text += buffer;
            (void)pclose(pipe);
        }
        return text;
    };

    auto page = OpenGoods();
    ASSERT_TRUE(page);
    // With nothing ticked, the current row is the one printed.
    Select(*page, {}, "TH-3001");
    EXPECT_EQ(page->PrintListRowsWithTemplate("wms_goods_label", "4401", 1, 1), 1);
    platform::test::SetPrinterSource(nullptr);
    const std::string pdf = out.File("rz_print_bill.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    int pages = 0;
    EXPECT_EQ(std::sscanf(output("pdfinfo '" + pdf + "' | grep '^Pages:'").c_str(), "Pages: %d", &pages), 1);
    EXPECT_EQ(pages, 1);
    double width = 0;
    double height = 0;
    const std::string info = output("pdfinfo '" + pdf + "' | grep 'Page size'");
    ASSERT_EQ(std::sscanf(info.c_str(), "Page size: %lf x %lf", &width, &height), 2) << info;
    // PDF sizes are in points, 72 to the inch: 80 mm is about 226.8 points and 50 mm about 141.7.
    // The tolerance of 2 points is roughly 0.7 mm.
    EXPECT_NEAR(width, 80 * 72 / 25.4, 2.0);
    EXPECT_NEAR(height, 50 * 72 / 25.4, 2.0);
    const std::string text = output("pdftotext '" + pdf + "' -");
    // pdftotext reads a few characters of the embedded font as radicals (水, 禾): the rest is compared.
    for (const char* shown : {"电热", "壶 1.7L", "杭州天", "电器有限公司"})
        EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos) << shown << "\n" << text;
    (void)output("pdftoppm -r 300 -png '" + pdf + "' '" + out.File("label") + "'");
    // pdftoppm adds the page number to the prefix, so the single page is label-1.png. zbarimg ends
    // the decoded text with a line break, which is part of the comparison.
    EXPECT_EQ(output("zbarimg --raw -q '" + out.File("label-1.png") + "'"), "TH-3001\n");
}

TEST_F(GoodsPagesTest, TheCategoryListShowsTheButtonsItsRightsAllow)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::pair<int, int>> buttons; // id, x
    };
    // Buttons close up to the left when one is missing. With both rights they stand at 140, 210
    // and 290; without the add button, delete moves to 140 and the query button to 220. Either the
    // new or the update right is enough for the add button.
    const Case cases[] = {
        {{"item_classify_new", "item_classify_delete"},
         {{kCmdAdd, 140}, {kCmdDelete, 210}, {kCmdQuery, 290}}},
        {{"item_classify_update"}, {{kCmdAdd, 140}, {kCmdQuery, 210}}},
        {{"item_classify_delete"}, {{kCmdDelete, 140}, {kCmdQuery, 220}}},
        {{}, {{kCmdQuery, 140}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.buttons.size());
        // Rights add up on the shared session, so each case starts from none.
        wms.rights.children.clear();
        for (const char* right : test.rights)
            wms.Grant(right);
        DialogOpenArgs args;
        args.width = 600;
        args.height = 500;
        std::unique_ptr<CMyDialog> list = CreateDialogByName("CRZWMSItemClassifyMgDlg", args);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->Create(CRZBaseDlg::kEmptyTemplate, &host));
        for (int id : {kCmdAdd, kCmdDelete, kCmdQuery}) {
            const auto wanted = std::find_if(test.buttons.begin(), test.buttons.end(),
                                             [id](const auto& button) { return button.first == id; });
            const CControlItem* made = list->FindItemById(id);
            // A button outside the case's list must not exist at all; being disabled would not do.
            if (wanted == test.buttons.end()) {
                EXPECT_EQ(made, nullptr) << id;
                continue;
            }
            ASSERT_NE(made, nullptr) << id;
            EXPECT_EQ(made->name_rc.left, wanted->second) << id;
        }
        list->DestroyWindow();
    }
}
