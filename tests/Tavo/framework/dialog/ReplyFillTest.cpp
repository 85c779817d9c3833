// Replies into the items their tags name, per item kind: combo entries with the consignee
// total and the drop list, list rows paged and unpaged with repeated ids left out, holder
// stores, edits and forms, and the tracking text byte for byte.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// Feeds parsed JSON replies to a dialog's fill methods and reads back what its boxes, grids,
// holder stores and items then hold. ReplyFillTest builds the items by hand, creates the dialog
// where controls are needed, and passes the reply's "items" node to a fill call. ReplyNumbersTest
// does the same with the program's own item windows, to check the numbers in a list's first
// column. In both, items are added before Create, because the tests reach the controls through
// item->window afterwards.
class TrackEnvironment : public TestEnvironment
{
  public:
    // Two track_type codes have a text and everything else gives an empty one. The leg names the
    // tracking tests expect, such as 【直送】, therefore do not come from here, and a step coded
    // "track" has no label of its own.
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        if (CString(type) == "track_type" && code == "depart")
            return Utf8(u8"发车");
        if (CString(type) == "track_type" && code == "arrive")
            return Utf8(u8"到达");
        return {};
    }
    CString GetUserType() const override { return userType; }
    CString userType;
};

class ReplyFillTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&track);
        // Box casts item->window to CMyComboBox without a check, so the controls made for combo
        // items have to be of that class.
        testWindows.makeControls = &CreateComboTestControls;
    }
    void TearDown() override
    {
        // Some tests fill items without creating the dialog, so there may be no window to destroy.
        // Where there is one, it goes before the base class tears down its part.
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        DialogTestBase::TearDown();
    }

    // Gives the dialog and its record container the same table name; the fills tested here behave
    // differently by that name, for example for waybills. The dialog gets the container, and the
    // returned pointer is for adding fields before Create.
    CControlItem* Form(const char* tableName)
    {
        dlg.m_tableName = tableName;
        auto* form = new CControlItem;
        form->name = tableName;
        form->type = "container";
        form->db_type = "table";
        dlg.AddItem(form);
        return form;
    }
    // Combos share one rectangle, so a test that shows two of them at once moves the second one
    // down. The item is handed to the form, and its window exists after the dialog's Create.
    static CControlItem* Combo(CControlItem* form, const char* name, UINT fmt = 0)
    {
        auto* combo = new CControlItem;
        combo->name = name;
        combo->type = "combo";
        combo->fmt = fmt;
        combo->value_rc.SetRect(10, 10, 200, 34);
        form->AddChild(combo);
        return combo;
    }
    CControlItem* List(const char* name, UINT fmt2)
    {
        auto* list = new CControlItem;
        list->name = name;
        list->type = "list";
        list->fmt2 = fmt2;
        list->value_rc.SetRect(10, 60, 400, 260);
        auto* column = new CControlItem;
        column->name = "number";
        column->displayname = "单号";
        list->AddChild(column);
        dlg.AddItem(list);
        return list;
    }
    // Replies carry UTF-8, so their texts are written as u8 literals.
    static std::unique_ptr<CAPPParamItem> Rows(const char8_t* json) { return Rows(std::string(Utf8(json))); }
    // The returned tree owns the rows reached through FindChild, so a test keeps it in a variable
    // until the fill is done. A text that does not parse is reported here, at the helper, before
    // the fill is blamed for it.
    static std::unique_ptr<CAPPParamItem> Rows(const std::string& json)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_NE(ParseJsonText(tree.get(), json.c_str(), 0), nullptr);
        return tree;
    }
    // Valid for a combo item once the dialog has been created; before that item->window has no
    // control to refer to.
    static CMyComboBox& Box(const CControlItem* item) { return *static_cast<CMyComboBox*>(item->window); }
    // Keeps the order of the box, so comparing the result checks the order of entries as well as
    // their texts.
    static std::vector<std::string> Entries(const CControlItem* item)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Box(item).GetCount(); ++i)
            texts.emplace_back(Box(item).GetItemText(i));
        return texts;
    }

    // Declared before dlg because members are destroyed in reverse order: the dialog goes first,
    // while the environment installed by address still exists.
    TrackEnvironment track;
    CMyDialog dlg{kTestTemplate, nullptr};
};

TEST_F(ReplyFillTest, AnAllComboFilledFromAnEmptyReplyHoldsOnlyAll)
{
    CControlItem* form = Form("WMS_IN_ORDER");
    // With this fmt value the box offers 全部 even though the reply has no rows. The whole entry
    // list is compared, so an extra blank entry would fail too.
    CControlItem* combo = Combo(form, "customer_name", 0x1);
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    auto rows = Rows(u8R"({"items":[]})");
    dlg.FillItemFromReply(rows->FindChild("items"), combo, 0, 0);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"全部"}));
}

// Guards the cost of a fill, not its result. Reading the shown text once per row would make the
// count grow from about 10 to about 1000, so the test compares the reads of both sizes.
TEST_F(ReplyFillTest, AComboFillLooksAtTheShownTextAsOftenForAThousandRowsAsForTen)
{
    CControlItem* form = Form("WMS_IN_ORDER");
    CControlItem* combo = Combo(form, "customer_name");
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    // Builds rows c0, c1 and so on, with a comma before each but the first. Both sizes contain c5,
    // the text shown in the box.
    const auto rowsOf = [](int count) {
        std::string json = R"({"items":[)";
        for (int i = 0; i < count; ++i)
            json += (i ? "," : "") + std::string(R"({"customer_name":"c)") + std::to_string(i) + R"("})";
        return Rows(json + "]}");
    };
    long long reads[2] = {};
    int index = 0;
    for (const int count : {10, 1000}) {
        auto rows = rowsOf(count);
        Box(combo).SetWindowText("c5");
        // The counter runs on over the life of the box, so the reads of one fill are the
        // difference between two readings.
        const long long before = Box(combo).GetTextReads();
        dlg.FillItemFromReply(rows->FindChild("items"), combo, 0, 0);
        reads[index++] = Box(combo).GetTextReads() - before;
        EXPECT_EQ(Box(combo).GetCount(), count);
        EXPECT_EQ(Box(combo).GetText(), "c5"); // the shown text stays
    }
    EXPECT_EQ(reads[1], reads[0]);
    // Equal counts alone would also pass with a large fixed number of reads; this bounds the
    // number itself.
    EXPECT_LE(reads[0], 2);
}

TEST_F(ReplyFillTest, EmptyNamesGiveOneConsigneeEntryOnWaybillsAndNoneElsewhere)
{
    // On a waybill the first row has no name and is entered under its contact; the second is also
    // nameless and adds nothing, since one such entry exists. The third loses its surrounding
    // spaces, the fourth has neither name nor contact, and the last carries just the count. On the
    // other table the nameless rows give no entry, which leaves one.
    const char8_t* reply = u8R"({"items":[
        {"consignee_name":"","consignee_contact":"王建国","id":"1"},
        {"consignee_name":"","consignee_contact":"李娜","id":"2"},
        {"consignee_name":" 上海申通物流 ","id":"3"},
        {"consignee_name":"","id":"4"},
        {"total_rows":"37"}]})";
    struct Case {
        const char* table;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER", {"王建国", "上海申通物流"}},
        {"WMS_IN_ORDER", {"上海申通物流"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        CMyDialog form(kTestTemplate, nullptr);
        form.m_tableName = c.table;
        auto* container = new CControlItem;
        container->name = c.table;
        container->type = "container";
        container->db_type = "table";
        form.AddItem(container);
        CControlItem* combo = Combo(container, "consignee_name");
        // The container has to exist before the fill, since the rows are kept in it as records and
        // the test counts them there.
        form.GetOrAddTableContainer(*combo);
        ASSERT_TRUE(form.Create(kTestTemplate));
        auto rows = Rows(reply);
        form.FillItemFromReply(rows->FindChild("items"), combo, 0, 0);
        EXPECT_EQ(Entries(combo), c.entries);
        // The server's count lowers the total the type-ahead works against.
        EXPECT_EQ(form.m_consigneeTotal, 37);
        // Each entry carries its row as a record of the combo's container.
        ASSERT_EQ(form.FindTableContainer("consignee_name")->Records().size(), c.entries.size());
        auto* first = static_cast<CRZTable*>(Box(combo).GetItemData(0));
        ASSERT_NE(first, nullptr);
        // Shows which row the first entry came from: row 1 where the nameless row was taken, row 3
        // where it was left out.
        EXPECT_EQ(first->GetValue("id"), c.entries.size() == 2 ? "1" : "3");
        form.DestroyWindow();
    }
}

// The fill is asked for the consignor combo, yet an array inside the row goes to the combo of the
// form that has the array's name. The row's own consignor_name still becomes an entry of the combo
// that was asked for.
TEST_F(ReplyFillTest, ANestedListFillsTheFormsComboOfThatName)
{
    CControlItem* form = Form("RZ_SHIPPING_ORDER");
    CControlItem* consignor = Combo(form, "consignor_name");
    CControlItem* contacts = Combo(form, "consignor_contact");
    auto* phone = new CControlItem;
    phone->name = "consignor_phone";
    phone->type = "edit";
    phone->value_rc.SetRect(10, 40, 200, 64);
    form->AddChild(phone);
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    auto rows = Rows(u8R"({"items":[{"consignor_name":"杭州华联商贸","consignor_contact":[
        {"consignor_contact":"陈晓东"},{"consignor_contact":"周丽"}],
        "consignor_phone":[{"consignor_phone":"13857112345"}]}]})");
    dlg.FillItemFromReply(rows->FindChild("items"), consignor, 0, 0);
    EXPECT_EQ(Entries(consignor), (std::vector<std::string>{"杭州华联商贸"}));
    EXPECT_EQ(Entries(contacts), (std::vector<std::string>{"陈晓东", "周丽"}));
    EXPECT_EQ(phone->value, ""); // an edit is not filled from a nested list
}

// Runs the same reply against two tables, because the goods names have two possible targets: a
// goods_name combo on the form itself and one in the goods list. Arrays in the row become entries,
// plain values change nothing, and a field without an item is passed over.
TEST_F(ReplyFillTest, ALookupRowFillsTheFormsCombosByFieldAndLeavesItsValuesAlone)
{
    struct Case {
        const char* table;
        bool goodsInTheList; // a waybill's goods names go to its goods list
    };
    for (const Case& c : {Case{"RZ_SHIPPING_ORDER", true}, Case{"WMS_IN_ORDER", false}}) {
        SCOPED_TRACE(c.table);
        CMyDialog form(kTestTemplate, nullptr);
        form.m_tableName = c.table;
        auto* container = new CControlItem;
        container->name = c.table;
        container->type = "container";
        container->db_type = "table";
        form.AddItem(container);
        CControlItem* consignee = Combo(container, "consignee_name");
        CControlItem* ownGoods = Combo(container, "goods_name");
        auto* phone = new CControlItem;
        phone->name = "consignee_phone";
        phone->type = "edit";
        phone->value = "0571-88001234";
        container->AddChild(phone);
        // Holds a second combo named goods_name, so a search by name alone could not tell the two
        // apart; the table decides which one is filled.
        auto* goodsList = new CControlItem;
        goodsList->name = "RZ_SHIPPING_ORDER_GOODS_LIST";
        goodsList->type = "container";
        form.AddItem(goodsList);
        CControlItem* goodsColumn = Combo(goodsList, "goods_name");
        CControlItem* delivery = Combo(container, "delivery_type");
        ASSERT_TRUE(form.Create(kTestTemplate));
        // Entries put in before the fill, so that a plain value which cleared the box or added
        // itself as an entry would show up.
        Box(delivery).AddItem("自提", "self_pickup", nullptr, FALSE);
        Box(delivery).AddItem("送货", "delivery", nullptr, FALSE);
        auto rows = Rows(u8R"({"items":[{"consignee_name":[{"consignee_name":"宁波港东"},
            {"consignee_name":"宁波北仑"}],"goods_name":[{"goods_name":"服装"}],
            "consignee_phone":"13900000000","delivery_type":"deliver","unknown":[{"unknown":"1"}]}]})");
        // The container is passed instead of a combo, so the fields of the row are matched against
        // the items inside it.
        form.FillItemFromLookup(rows->FindChild("items"), container, 0);
        EXPECT_EQ(Entries(consignee), (std::vector<std::string>{"宁波港东", "宁波北仑"}));
        // A plain value is the found record's own, no entries: the combo keeps those it offers.
        EXPECT_EQ(Entries(delivery), (std::vector<std::string>{"自提", "送货"}));
        const std::vector<std::string> goods{"服装"};
        // On a waybill the goods list's combo gets the entry and the form's own stays empty; on
        // the other table it is the reverse. Checking both catches a fill that writes to the two
        // of them.
        EXPECT_EQ(Entries(goodsColumn), c.goodsInTheList ? goods : std::vector<std::string>{});
        EXPECT_EQ(Entries(ownGoods), c.goodsInTheList ? std::vector<std::string>{} : goods);
        // A lookup offers choices; it does not load a record into the form.
        EXPECT_EQ(phone->value, "0571-88001234");
        // The lookup takes the rows out of the reply, so a caller cannot read them from the tree
        // afterwards.
        EXPECT_TRUE(rows->FindChild("items")->children.empty());
        form.DestroyWindow();
    }
}

// A reply with one station is a choice already made for a new waybill, so it is selected and
// announced as a change. On a modified waybill the same reply must leave the selection at -1 and
// send no change, or opening a record would alter it.
TEST_F(ReplyFillTest, ANewWaybillTakesTheOnlyDestinationStationAModifiedOneDoesNot)
{
    for (const bool newRecord : {true, false}) {
        SCOPED_TRACE(newRecord);
        CMyDialog form(kTestTemplate, nullptr);
        form.m_tableName = "RZ_SHIPPING_ORDER";
        auto* container = new CControlItem;
        container->name = "RZ_SHIPPING_ORDER";
        container->type = "container";
        container->db_type = "table";
        form.AddItem(container);
        CControlItem* station = Combo(container, "dest_station");
        station->table_code_item_name = "id";
        form.m_editNew = newRecord ? 1 : 0;
        form.m_editModify = newRecord ? 0 : 1;
        ASSERT_TRUE(form.Create(kTestTemplate));
        // Starts after Create, so messages sent while the window was being made are not counted.
        MessageRecorder log(form.m_hWnd);
        auto rows = Rows(u8R"({"items":[{"dest_station":"广州白云站","id":"501"}]})");
        form.FillItemFromReply(rows->FindChild("items"), station, 0, 0);
        EXPECT_EQ(Box(station).GetCurSel(), newRecord ? 0 : -1);
        // Lets queued messages run before the recorder is read, so that a posted notification is
        // counted as well.
        ProcessEvents();
        int changes = 0;
        // Counts just the changes that name the station's own id; notifications of other items do
        // not matter here.
        for (const MSG& msg : log.Messages(WM_MY_NOTIFY))
            changes += msg.wParam == NOTIFY_ITEM_CHANGED && msg.lParam == station->id ? 1 : 0;
        EXPECT_EQ(changes, newRecord ? 1 : 0);
        form.DestroyWindow();
    }
}

TEST_F(ReplyFillTest, TheDropListOpensForATypeAheadReplyOnlyWhileTheComboHasTheFocus)
{
    CControlItem* form = Form("RZ_SHIPPING_ORDER");
    CControlItem* driver = Combo(form, "driver_name");
    // This second combo gets the focus in the same way as the first, but its fmt keeps the list
    // shut, so focus alone does not open it.
    CControlItem* readOnly = Combo(form, "vehicle_number", 0x200);
    readOnly->value_rc.SetRect(10, 40, 200, 64);
    dlg.m_editModify = 1;
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    // Focus and drop lists need a window that is shown, which Create alone does not give here.
    dlg.ShowWindow(SW_SHOW);
    for (CControlItem* combo : {driver, readOnly}) {
        SCOPED_TRACE(combo->name.GetString());
        Box(combo).GetEdit().SetFocus();
        auto rows = Rows(u8R"({"items":[{"driver_name":"张伟","vehicle_number":"浙A12345"}]})");
        dlg.FillItemFromReply(rows->FindChild("items"), combo, 3, 0);
        // Right for both combos in one line: the list is expected to be open for driver and closed
        // for the other.
        EXPECT_EQ(Box(combo).IsDropOpen() != FALSE, combo == driver);
        auto again = Rows(u8R"({"items":[{"driver_name":"张伟","vehicle_number":"浙A12345"}]})");
        // The second fill differs in the focus, which is now on the dialog. The box is emptied
        // first, so a list left open by the first fill cannot be taken for one opened by the
        // second.
        dlg.SetFocus();
        Box(combo).ResetContent();
        dlg.FillItemFromReply(again->FindChild("items"), combo, 1, 0);
        EXPECT_FALSE(Box(combo).IsDropOpen());
    }
}

// A late answer replaces the entries but does not decide by itself whether the list is open: an
// open list stays open while its box has the focus and closes when the focus is elsewhere, and a
// closed one is not opened. The two new entries are expected in all three cases.
TEST_F(ReplyFillTest, AListHeldOpenStaysOpenOverALateLookupAndShowsItsEntries)
{
    CControlItem* form = Form("OIL_FUEL");
    CControlItem* card = Combo(form, "card_number");
    dlg.m_editNew = 1;
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    dlg.ShowWindow(SW_SHOW);
    auto first = Rows(u8R"({"items":[{"card_number":"1000113300012345678"}]})");
    // Gives the box one entry before the cases start, so that ShowDropDown has something to open
    // in the first of them.
    dlg.FillItemFromReply(first->FindChild("items"), card, 1, 0);
    struct Case {
        const char* what;
        bool focused;
        bool open;
        bool openAfter;
    };
    const Case cases[] = {
        {"open and focused", true, true, true},
        {"focused, closed", true, false, false},
        {"open, focus elsewhere", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.focused)
            Box(card).GetEdit().SetFocus();
        else
            dlg.SetFocus();
        if (c.open)
            Box(card).ShowDropDown();
        // The answer to a look-up sent before the list was opened.
        auto late = Rows(
            u8R"({"items":[{"card_number":"1000113300012345678"},{"card_number":"1000113300012345679"}]})");
        dlg.FillItemFromReply(late->FindChild("items"), card, 1, 0);
        EXPECT_EQ(Box(card).IsDropOpen() != FALSE, c.openAfter);
        EXPECT_EQ(Entries(card), (std::vector<std::string>{"1000113300012345678", "1000113300012345679"}));
        // The next case sets up its own state and expects a closed list, so one still open is
        // emptied here, which also closes it.
        if (Box(card).IsDropOpen())
            Box(card).ResetContent();
    }
}

// A picker's entries answered while the user types: the keys already in the box, not yet taken
// into the item's value, stay there; a box out of focus shows the item's value.
TEST_F(ReplyFillTest, EntriesComingWhileABoxIsTypedIntoLeaveWhatIsTyped)
{
    CControlItem* form = Form("RZ_DEPARTMENT");
    CControlItem* typedInto = Combo(form, "name");
    // Has the same field name as the first, so one reply serves both boxes and the focus is the
    // difference between them.
    CControlItem* elsewhere = Combo(form, "name");
    elsewhere->value_rc.SetRect(10, 40, 200, 64);
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    dlg.ShowWindow(SW_SHOW);
    // Lives as long as the case table, which keeps a bare pointer to its characters.
    const CString typed = Utf8(u8"上海");
    struct Case {
        const char* what;
        CControlItem* combo;
        bool focused;
        const char* shown;
    };
    const Case cases[] = {
        {"typed into", typedInto, true, typed.GetString()},
        {"focus elsewhere", elsewhere, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.focused)
            Box(c.combo).GetEdit().SetFocus();
        else
            dlg.SetFocus();
        // Writes to the edit control directly, so the item's value stays empty. That is why the
        // box without the focus is expected to show nothing after the fill.
        Box(c.combo).GetEdit().SetWindowText(typed);
        auto sites = Rows(u8R"({"items":[{"name":"上海分公司"},{"name":"宁波北仑网点"}]})");
        dlg.FillItemFromLookup(sites->FindChild("items"), c.combo, 0);
        EXPECT_EQ(std::string(Box(c.combo).GetText().GetString()), c.shown);
        // The entries arrive in both cases; keeping the typed text must not be done by dropping
        // the reply.
        EXPECT_EQ(Entries(c.combo).size(), 2u);
    }
}

// A list opened before its look-up answered (a slow service) shows the entries when they come,
// as long as the user stays in the box.
TEST_F(ReplyFillTest, AListAskedOpenBeforeItsEntriesCameOpensWithThem)
{
    CControlItem* form = Form("RZ_TRANSFER_ORDER");
    CControlItem* station = Combo(form, "dest_station_name");
    dlg.m_editNew = 1;
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    dlg.ShowWindow(SW_SHOW);
    struct Case {
        const char* what;
        bool leftTheBox;
        bool openAfter;
    };
    const Case cases[] = {
        {"still in the box", false, true},
        {"gone to another field", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no entries there is nothing to drop down, so the ShowDropDown below leaves the list
        // closed and the box waiting for its entries.
        Box(station).ResetContent();
        Box(station).GetEdit().SetFocus();
        Box(station).ShowDropDown();
        ASSERT_FALSE(Box(station).IsDropOpen());
        if (c.leftTheBox) {
            dlg.SetFocus();
            // Leaving the box ends the wait, but only once messages have been handled, so the test
            // pumps them until the flag is off or the time runs out.
            ASSERT_TRUE(PumpUntil([&] { return Box(station).IsOpenAwaited() == FALSE; }, 5000));
            // The focus comes back before the reply does, so the closed list expected in this case
            // is due to the ended wait and not to a missing focus.
            Box(station).GetEdit().SetFocus();
        }
        auto late = Rows(
            u8R"({"items":[{"dest_station_name":"安吉物流宁波站"},{"dest_station_name":"安吉物流温州站"}]})");
        dlg.FillItemFromReply(late->FindChild("items"), station, 1, 0);
        EXPECT_EQ(Box(station).IsDropOpen() != FALSE, c.openAfter);
        EXPECT_EQ(Entries(station), (std::vector<std::string>{"安吉物流宁波站", "安吉物流温州站"}));
    }
}

// The second reply comes with a non-zero offset, as a later chunk of the same query. An unpaged
// list puts it under the rows it has; a paged one shows the new rows in their place. With the 0x40
// flag a row whose id is already in the list is left out.
TEST_F(ReplyFillTest, ListsAppendOrReplaceChunksAndLeaveOutRepeatedIds)
{
    struct Case {
        const char* name;
        int paged;
        UINT fmt2;
        // A bare array of rows; the loop wraps it in an object under "items", the shape of the
        // first reply.
        const char8_t* second;
        int offset;
        std::vector<std::string> numbers;
    };
    // With the flag, id 2 is already listed and its row YD002b is dropped. Rows with the id 0 or
    // an empty id are still added, giving YD001, YD002, YD000, YD-. Without the flag the same
    // repeated id adds YD002b as a third row.
    const Case cases[] = {
        {"unpaged appends", 0, 0, u8R"([{"id":"3","number":"YD003"}])", 40, {"YD001", "YD002", "YD003"}},
        {"paged replaces", 1, 0, u8R"([{"id":"3","number":"YD003"}])", 40, {"YD003"}},
        {"repeated id skipped",
         0,
         0x40,
         u8R"([{"id":"2","number":"YD002b"},{"id":"0","number":"YD000"},
             {"id":"","number":"YD-"}])",
         40,
         {"YD001", "YD002", "YD000", "YD-"}},
        {"repeated id kept without the flag",
         0,
         0,
         u8R"([{"id":"2","number":"YD002b"}])",
         40,
         {"YD001", "YD002", "YD002b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyDialog page(kTestTemplate, nullptr);
        page.m_pagingMode = c.paged;
        auto* list = new CControlItem;
        list->name = "order_list";
        list->type = "list";
        list->fmt2 = c.fmt2;
        list->value_rc.SetRect(10, 60, 400, 260);
        auto* column = new CControlItem;
        column->name = "number";
        list->AddChild(column);
        page.AddItem(list);
        // Made before the fill so that the list's rows have a container to be recorded in, as on a
        // real page.
        page.GetOrAddTableContainer(*list);
        ASSERT_TRUE(page.Create(kTestTemplate));
        auto first = Rows(u8R"({"items":[{"id":"1","number":"YD001"},{"id":"2","number":"YD002"}]})");
        page.FillItemFromReply(first->FindChild("items"), list, 0, 0);
        auto second = Rows(std::string(R"({"items":)") + Utf8(c.second) + "}");
        page.FillItemFromReply(second->FindChild("items"), list, 0, c.offset);
        auto* grid = static_cast<CMyListCtrl*>(list->window);
        std::vector<std::string> numbers;
        // Goes by screen position and reads the record behind each row, so the check covers the
        // order of the rows and which record each one holds.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            numbers.push_back(grid->GetRowRecord(pos)->GetValue("number").str());
        EXPECT_EQ(numbers, c.numbers);
        grid->DeleteAllItems();
        page.DestroyWindow();
    }
}

// Lists made by the program's item windows, which put the 序号 column first as list pages have it.
class ReplyNumbersTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        // Comes ahead of the base class's SetUp; at the end the base's TearDown runs first and the
        // scope is put back after it, when the fixture's members are destroyed.
        itemWindows.Install();
        DialogTestBase::SetUp();
    }
    // Adds one column, number. The item windows place 序号 in front of it, so the drawn numbers are
    // in cell 0 and the test's own column comes after it. The fmt argument lets a test ask for
    // check boxes.
    static CControlItem* NumberedList(CMyDialog& page, unsigned fmt = 0)
    {
        auto* list = new CControlItem;
        list->name = "order_list";
        list->type = "list";
        list->fmt = fmt;
        list->value_rc.SetRect(10, 60, 400, 260);
        auto* column = new CControlItem;
        column->name = "number";
        column->displayname = "单号";
        column->name_rc.SetRect(0, 0, 120, 0);
        list->AddChild(column);
        page.AddItem(list);
        page.GetOrAddTableContainer(*list);
        return list;
    }
    // Takes the bare array of rows and wraps it under "items". The caller keeps the returned tree
    // until the fill is over, since it owns the rows.
    static std::unique_ptr<CAPPParamItem> Reply(const std::string& rows)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_NE(ParseJsonText(tree.get(), (R"({"items":)" + rows + "}").c_str(), 0), nullptr);
        return tree;
    }
    // Goes from screen position to row id to row, and reads the text of the cell itself. The seq
    // value in a record would not do, because rows without one still show a number.
    static std::vector<std::string> DrawnNumbers(CMyListCtrl& grid)
    {
        std::vector<std::string> shown;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            shown.push_back(grid.FindRow(grid.GetRowId(pos))->Cell(0)->Text().str());
        return shown;
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
};

// The numbers drawn under 序号 after a reply or two: a row the reply leaves unnumbered shows its
// place in the query, as the service numbers the rows it does number.
TEST_F(ReplyNumbersTest, RowsTheReplyDoesNotNumberShowTheirPlaceInTheQuery)
{
    struct Case {
        const char* name;
        int paged;
        const char* first;
        const char* second;
        // Passed with the second reply alone; the first one starts the query at 0.
        int offset;
        int removedAt; // the row taken away after the replies, -1 for none
        std::vector<std::string> shown;
    };
    // An unnumbered row shows the offset plus its position counted from 1: at offset 20 the two
    // rows of a second page show 21 and 22, and at offset 2 an appended row shows 3. Removing the
    // middle one of three rows leaves 1 and 3, whether the numbers came from the reply or not, so
    // the remaining rows are not counted again.
    const Case cases[] = {
        {"numbered by the reply",
         1,
         R"([{"id":"1","seq":"7"},{"id":"2","seq":"8"}])",
         nullptr,
         0,
         -1,
         {"7", "8"}},
        {"not numbered", 1, R"([{"id":"1"},{"id":"2"},{"id":"3"}])", nullptr, 0, -1, {"1", "2", "3"}},
        {"second page", 1, R"([{"id":"1"},{"id":"2"}])", R"([{"id":"3"},{"id":"4"}])", 20, -1, {"21", "22"}},
        {"rows added under the first",
         0,
         R"([{"id":"1"},{"id":"2"}])",
         R"([{"id":"3"}])",
         2,
         -1,
         {"1", "2", "3"}},
        {"a row removed", 1, R"([{"id":"1"},{"id":"2"},{"id":"3"}])", nullptr, 0, 1, {"1", "3"}},
        {"a numbered row removed",
         1,
         R"([{"id":"1","seq":"1"},{"id":"2","seq":"2"},{"id":"3","seq":"3"}])",
         nullptr,
         0,
         1,
         {"1", "3"}},
    };
    // Most list pages tick their rows in the 序号 column: the number shows beside the box.
    for (const unsigned fmt : {0u, kFmtListCheckBoxes})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fmt != 0 ? ", with check boxes" : ""));
            // A new page for each case, so neither rows nor numbers remain from the case before.
            CMyDialog page(kTestTemplate, nullptr);
            page.m_pagingMode = c.paged;
            CControlItem* list = NumberedList(page, fmt);
            ASSERT_TRUE(page.Create(kTestTemplate));
            auto first = Reply(c.first);
            page.FillItemFromReply(first->FindChild("items"), list, 0, 0);
            if (c.second != nullptr) {
                auto second = Reply(c.second);
                page.FillItemFromReply(second->FindChild("items"), list, 0, c.offset);
            }
            auto* grid = static_cast<CMyListCtrl*>(list->window);
            // DeleteItem takes a row id, so the screen position in the case is turned into one
            // first.
            if (c.removedAt >= 0)
                grid->DeleteItem(grid->GetRowId(c.removedAt));
            EXPECT_EQ(DrawnNumbers(*grid), c.shown);
            grid->DeleteAllItems();
            page.DestroyWindow();
        }
}

// A later page's rows go below those on screen: the list shows what a full repaint shows, whether
// the first page filled the screen or not, scrolled or not, and where a paged list replaces its rows.
TEST_F(ReplyNumbersTest, ALaterPageShowsWhatAFullRepaintShows)
{
    struct Case {
        const char* name;
        int paged;
        int firstRows;
        int secondRows;
        int scrolledBy;
        bool everyRowTicked; // the header's box ticked before the page, which brings unticked rows
    };
    const Case cases[] = {
        {"the screen not full", 0, 3, 2, 0, false},
        {"the screen full", 0, 30, 5, 0, false},
        {"the screen filled by the page", 0, 5, 30, 0, false},
        {"a scrolled screen", 0, 30, 40, 3, false},
        {"paged replaces", 1, 30, 5, 0, false},
        {"the header's box cleared by the page", 0, 30, 5, 0, true},
    };
    // Numbers rows from their index: rows(0, 2) gives ids 1 and 2 with YD1000 and YD1001. The
    // second reply starts at the first one's row count, so its ids do not repeat earlier ones.
    const auto rows = [](int from, int count) {
        std::string json = "[";
        for (int i = from; i < from + count; ++i)
            json += (i == from ? "" : ",") + std::string(R"({"id":")") + std::to_string(i + 1) +
                    R"(","number":"YD)" + std::to_string(1000 + i) + R"("})";
        return json + "]";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyDialog page(kTestTemplate, nullptr);
        page.m_pagingMode = c.paged;
        CControlItem* list = NumberedList(page);
        ASSERT_TRUE(page.Create(kTestTemplate));
        auto first = Reply(rows(0, c.firstRows));
        page.FillItemFromReply(first->FindChild("items"), list, 0, 0);
        auto* grid = static_cast<CMyListCtrl*>(list->window);
        // Scrolled before the second reply, so the new rows arrive while the first row on screen
        // is not the first row of the list.
        for (int i = 0; i < c.scrolledBy; ++i)
            grid->ScrollDownOneRow();
        if (c.everyRowTicked) {
            // The header gets its check box first, then the column is ticked and drawn, so the
            // ticked state is on screen before the new rows come.
            grid->GetColumn(0)->m_headerFlags |= GRID_HEADER_CHECK;
            grid->CheckColumn(0, 1);
            grid->Redraw();
            // Makes sure the header was ticked to begin with; otherwise the 0 expected after the
            // page would prove nothing.
            ASSERT_EQ(grid->GetColumn(0)->m_headerChecked, 1);
        }
        auto second = Reply(rows(c.firstRows, c.secondRows));
        page.FillItemFromReply(second->FindChild("items"), list, 0, c.firstRows);
        // Has to be taken before the Redraw below, which would paint over whatever the fill left
        // wrong.
        const Snapshot shown = RenderWindow(grid->m_hWnd);
        grid->Redraw();
        const Snapshot repainted = RenderWindow(grid->m_hWnd);
        // A paged list ends with the second reply's rows alone, 5 in its case; an unpaged one with
        // the sum, such as 30 + 5 = 35.
        EXPECT_EQ(grid->GetItemCount(), c.paged ? c.secondRows : c.firstRows + c.secondRows);
        EXPECT_EQ(shown.argb, repainted.argb);
        if (c.everyRowTicked) {
            EXPECT_EQ(grid->GetColumn(0)->m_headerChecked, 0);
        }
        grid->DeleteAllItems();
        page.DestroyWindow();
    }
}

// An editor opened from a row browses the query from the row's place, which a sort of the list
// does not change though the numbers are drawn again from the top.
TEST_F(ReplyNumbersTest, ARowKeepsItsPlaceInTheQueryOverASort)
{
    struct Case {
        const char* name;
        const char* rows;
    };
    const Case cases[] = {
        {"numbered by the reply",
         R"([{"id":"1","number":"YD003","seq":"21"},{"id":"2","number":"YD001","seq":"22"},
             {"id":"3","number":"YD002","seq":"23"}])"},
        {"not numbered",
         R"([{"id":"1","number":"YD003"},{"id":"2","number":"YD001"},{"id":"3","number":"YD002"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyDialog page(kTestTemplate, nullptr);
        CControlItem* list = NumberedList(page);
        ASSERT_TRUE(page.Create(kTestTemplate));
        auto rows = Reply(c.rows);
        page.FillItemFromReply(rows->FindChild("items"), list, 0, 20);
        auto* grid = static_cast<CMyListCtrl*>(list->window);
        EXPECT_EQ(page.GetCurrentRowPlace(list), 0); // no current row
        std::vector<std::string> order;
        // The direction of the first sort is not assumed: if it is not ascending, the column is
        // sorted once more. The order starts empty, so at least one sort takes place, and the
        // ASSERT after the loop stops the test if neither gave the wanted order.
        for (int round = 0; round < 2 && order != std::vector<std::string>{"YD001", "YD002", "YD003"};
             ++round) {
            grid->SortByColumn(grid->FindColumnByName("number"));
            order.clear();
            for (int pos = 0; pos < grid->GetItemCount(); ++pos)
                order.push_back(grid->GetRowRecord(pos)->GetValue("number").str());
        }
        ASSERT_EQ(order, (std::vector<std::string>{"YD001", "YD002", "YD003"}));
        EXPECT_EQ(DrawnNumbers(*grid), (std::vector<std::string>{"21", "22", "23"}));
        // YD001 was the second row of the reply, YD002 the third and YD003 the first. After the
        // sort the rows from the top therefore have the places 22, 23 and 21, while the drawn
        // numbers read 21, 22, 23.
        const int places[] = {22, 23, 21};
        for (int pos = 0; pos < 3; ++pos) {
            grid->SetCurSel(pos);
            EXPECT_EQ(page.GetCurrentRowPlace(list), places[pos]) << "row " << pos;
        }
        grid->DeleteAllItems();
        page.DestroyWindow();
    }
}

// Rows put into a list other than by a query's reply: appended by the program (an import's
// lists), put on top by a refresh, or shown again after the list's columns change. Each row
// shows its place under 序号, counted from the top.
TEST_F(ReplyNumbersTest, RowsPutInOtherThanByAReplyShowTheirPlace)
{
    struct Case {
        const char* name;
        std::function<void(CMyDialog&, CControlItem*)> put;
        std::vector<std::string> shown;
    };
    // Returns a record made with new. The AddRecordToList cases pass it on and do not delete it;
    // the picked-line case keeps its records in unique_ptrs instead.
    const auto record = [](const char* id) {
        auto* row = new CRZTable;
        row->SetValue("id", id);
        row->SetValue("number", (std::string("YD") + id).c_str());
        return row;
    };
    const Case cases[] = {
        {"appended by the program",
         [&](CMyDialog& page, CControlItem* list) {
             // The position is the current row count, asked again for each record, so each row
             // goes below the last one.
             for (const char* id : {"1", "2", "3"})
                 (void)page.AddRecordToList(record(id), list,
                                            static_cast<CMyListCtrl*>(list->window)->GetItemCount());
         },
         {"1", "2", "3"}},
        {"appended in one batch",
         [&](CMyDialog& page, CControlItem* list) {
             auto* grid = static_cast<CMyListCtrl*>(list->window);
             // The rows go in between BeginUpdate and EndUpdate, so their numbers must come out
             // right although the grid is in the middle of a batch.
             grid->BeginUpdate();
             for (const char* id : {"1", "2", "3"})
                 (void)page.AddRecordToList(record(id), list, grid->GetItemCount());
             grid->EndUpdate();
         },
         {"1", "2", "3"}},
        {"put in as a picked line, below and on top",
         [&](CMyDialog&, CControlItem* list) {
             // These records stay owned by the vector and are freed when the function returns. The
             // third goes in at position 0, above the other two, and the column still has to read
             // 1, 2, 3 from the top.
             std::vector<std::unique_ptr<CRZTable>> lines;
             for (const char* id : {"1", "2", "3"})
                 lines.emplace_back(record(id));
             (void)item_windows::InsertListRow(*list, lines[0].get(), -1);
             (void)item_windows::InsertListRow(*list, lines[1].get(), -1);
             (void)item_windows::InsertListRow(*list, lines[2].get(), 0);
         },
         {"1", "2", "3"}},
        {"a refresh puts a new row on top",
         [&](CMyDialog& page, CControlItem* list) {
             // Id 9 is not among the rows of the first reply, so the refresh treats it as a new
             // row. It takes number 1 and the two older rows move to 2 and 3.
             auto rows = Reply(R"([{"id":"1"},{"id":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             auto fresh = Reply(R"([{"id":"9","number":"YD9"}])");
             page.ApplyRowsToList(list, fresh->FindChild("items"));
         },
         {"1", "2", "3"}},
        {"a reply of changed rows puts a new one on top",
         [&](CMyDialog& page, CControlItem* list) {
             // The same outcome as for the refresh, reached through ApplyReplyRows, so the two
             // ways in have to agree on the numbering.
             auto rows = Reply(R"([{"id":"1"},{"id":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             auto fresh = Reply(R"([{"id":"9","number":"YD9"}])");
             page.ApplyReplyRows(list, fresh->FindChild("items"));
         },
         {"1", "2", "3"}},
        {"a second page's refresh puts a new row on top",
         [&](CMyDialog& page, CControlItem* list) {
             // The page starts at offset 20, so the row put on top takes 21, the first place of
             // this page, and not 1; the older rows move to 22 and 23.
             auto rows = Reply(R"([{"id":"1"},{"id":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 20);
             auto fresh = Reply(R"([{"id":"9","number":"YD9"}])");
             page.ApplyRowsToList(list, fresh->FindChild("items"));
         },
         {"21", "22", "23"}},
        {"a second page's refresh puts two new rows on top in one batch",
         [&](CMyDialog& page, CControlItem* list) {
             // Two rows on top at once must move the older ones by two, from 21 and 22 to 23 and
             // 24.
             auto rows = Reply(R"([{"id":"1"},{"id":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 20);
             auto fresh = Reply(R"([{"id":"8","number":"YD8"},{"id":"9","number":"YD9"}])");
             page.ApplyRowsToList(list, fresh->FindChild("items"));
         },
         {"21", "22", "23", "24"}},
        {"shown again from the records after the columns change",
         [&](CMyDialog& page, CControlItem* list) {
             auto rows = Reply(R"([{"id":"1"},{"id":"2"},{"id":"3"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             auto* grid = static_cast<CMyListCtrl*>(list->window);
             // Empties the grid but leaves the records in the list's container, from which the
             // next call builds the rows again. The numbers must come back without another reply.
             grid->DeleteAllItems();
             page.FillListFromTable(list, page.FindTableContainer(list->name), false);
         },
         {"1", "2", "3"}},
        {"numbered by the service, a new row put on top moves them down a place",
         [&](CMyDialog& page, CControlItem* list) {
             // The numbers sent as seq give way when a row is put above them: 1 and 2 become 2 and
             // 3. Kept as sent, they would show 1 twice.
             auto rows = Reply(R"([{"id":"1","seq":"1"},{"id":"2","seq":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             auto fresh = Reply(R"([{"id":"9","number":"YD9"}])");
             page.ApplyRowsToList(list, fresh->FindChild("items"));
         },
         {"1", "2", "3"}},
        {"numbered by the service, two new rows put on top in one batch",
         [&](CMyDialog& page, CControlItem* list) {
             // The same for two rows in one batch: the service's 1 and 2 move down to 3 and 4.
             auto rows = Reply(R"([{"id":"1","seq":"1"},{"id":"2","seq":"2"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             auto fresh = Reply(R"([{"id":"8","number":"YD8"},{"id":"9","number":"YD9"}])");
             page.ApplyReplyRows(list, fresh->FindChild("items"));
         },
         {"1", "2", "3", "4"}},
        {"numbered by the service, a row put under them goes on from them",
         [&](CMyDialog& page, CControlItem* list) {
             // The numbering starts at 7 here, so the row added below gets 9, one more than the
             // row above it; a count from the top of the list would give 3.
             auto rows = Reply(R"([{"id":"1","seq":"7"},{"id":"2","seq":"8"}])");
             page.FillItemFromReply(rows->FindChild("items"), list, 0, 0);
             (void)page.AddRecordToList(record("3"), list, -1);
         },
         {"7", "8", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyDialog page(kTestTemplate, nullptr);
        // The cases run in paged mode, the ones that append rows directly as well, so appending
        // here does not depend on an unpaged list.
        page.m_pagingMode = 1;
        CControlItem* list = NumberedList(page);
        ASSERT_TRUE(page.Create(kTestTemplate));
        // Called after Create, because several of the functions use list->window.
        c.put(page, list);
        auto* grid = static_cast<CMyListCtrl*>(list->window);
        EXPECT_EQ(DrawnNumbers(*grid), c.shown);
        grid->DeleteAllItems();
        page.DestroyWindow();
    }
}

// Sends the same two replies to two holders, neither with a window. goods_rate adds to what it has
// and compares ids as numbers, so 02 repeats 2 and is left out, while an empty id is kept.
// fee_items drops the first reply's rows and holds just the second's, including 02.
TEST_F(ReplyFillTest, GoodsRatesCollectOverRepliesOtherHoldersKeepTheLastFirstChunk)
{
    auto* rates = new CControlItem;
    rates->name = "goods_rate";
    rates->type = "holder";
    auto* fees = new CControlItem;
    fees->name = "fee_items";
    fees->type = "holder";
    dlg.AddItem(rates);
    dlg.AddItem(fees);
    for (CControlItem* holder : {rates, fees}) {
        auto a = Rows(u8R"({"items":[{"id":"1"},{"id":"2"}]})");
        dlg.FillItemFromReply(a->FindChild("items"), holder, 0, 0);
        auto b = Rows(u8R"({"items":[{"id":"02"},{"id":"3"},{"id":""}]})");
        dlg.FillItemFromReply(b->FindChild("items"), holder, 0, 0);
        EXPECT_TRUE(b->FindChild("items")->children.empty()); // taken out of the reply
    }
    // Copies the ids in store order, so the comparison shows the exact text that was kept: 2 from
    // the first reply, not 02 from the second.
    auto ids = [](const CAPPParamItem* store) {
        std::vector<std::string> out;
        for (const auto& row : store->children)
            out.push_back(GetParamValue(row.get(), "id"));
        return out;
    };
    EXPECT_EQ(ids(dlg.FindHolderRows("goods_rate")), (std::vector<std::string>{"1", "2", "3", ""}));
    EXPECT_EQ(ids(dlg.FindHolderRows("fee_items")), (std::vector<std::string>{"02", "3", ""}));
}

TEST_F(ReplyFillTest, EditsTakeTheFirstRowAndFormsEveryRow)
{
    CControlItem* form = Form("WMS_IN_ORDER");
    // Added to the dialog directly, outside the form, unlike remark below; the fill names it as
    // the target, so it does not need the form.
    auto* weight = new CControlItem;
    weight->name = "total_weight";
    weight->type = "edit";
    dlg.AddItem(weight);
    auto* remark = new CControlItem;
    remark->name = "remark";
    remark->type = "edit";
    form->AddChild(remark);
    auto rows = Rows(u8R"({"items":[{"total_weight":"12.5","remark":"易碎品"},{"total_weight":"9"}]})");
    dlg.FillItemFromReply(rows->FindChild("items"), weight, 0, 0);
    EXPECT_EQ(weight->value, "12.5");
    auto none = Rows(u8R"({"items":[]})");
    // An empty reply leaves the value alone. If it wrote an empty text instead, a lookup without a
    // result would wipe what the field showed.
    dlg.FillItemFromReply(none->FindChild("items"), weight, 0, 0);
    EXPECT_EQ(weight->value, "12.5");
    auto record = Rows(u8R"({"items":[{"id":"5","remark":"易碎品"}]})");
    dlg.FillItemFromReply(record->FindChild("items"), form, 0, 0);
    EXPECT_EQ(remark->value, Utf8(u8"易碎品"));
    // The form has no item named id, yet the value is kept in the dialog's record, so fields
    // without a control are not lost when a record is loaded.
    EXPECT_EQ(dlg.m_record.GetValue("id"), "5");
}

// Compares the whole text, line breaks and spaces included. Unlike other edits, which take the
// first row, track_info is written from all rows of the reply, followed by the receipt block.
TEST_F(ReplyFillTest, TrackingTextIsWrittenLegByLegWithTheReceiptBlock)
{
    CControlItem* form = Form("RZ_SHIPPING_ORDER");
    auto* info = new CControlItem;
    info->name = "track_info";
    info->type = "edit";
    form->AddChild(info);
    // The signer and the date come from the dialog's own record and not from the reply, so they
    // have to be set before the fill.
    dlg.m_record.SetValue("receipt_signer", Utf8(u8"刘洋"));
    dlg.m_record.SetValue("receipt_sign_date", "2026-12-15");
    // The rows of order 71 are first and third, with order 72 between them, and one step has no
    // time, so the reply also tests the grouping and the empty fields.
    auto rows = Rows(u8R"({"items":[
        {"order_id":"71","order_type":"transport","transport_type":"throuth","number":"YS2026001",
         "vehicle_number":"浙A12345","driver_name":"张伟","driver_phone":"13900001111",
         "op_type":"depart","op_time":"2026-12-14 08:00:00","descr":"杭州发车"},
        {"order_id":"72","order_type":"pickup","transport_type":"pickup","number":"TH9",
         "op_type":"track","descr":""},
        {"order_id":"71","order_type":"transport","number":"YS2026001",
         "op_type":"arrive","op_time":""},
        {"order_id":"73","order_type":"other","number":"QT1","op_type":"track","descr":"已入库"}]})");
    dlg.FillItemFromReply(rows->FindChild("items"), info, 0, 0);
    // Both steps of order 71 stand under one heading, in the place of its first row, and a blank
    // line ends each leg. An arrival without a time shows its label without the colon, an empty
    // descr adds no text of its own, and order type "other" gets no name in brackets, so QT1 is
    // followed directly by its description.
    const std::string expected =
        Utf8(u8"YS2026001【直送】车牌：浙A12345    司机：张伟    电话：13900001111\r\n"
             u8"发车时间:2026-12-14 08:00:00\r\n杭州发车\r\n"
             u8"到达时间\r\n"
             u8"\r\n"
             u8"TH9【提货】\r\n"
             u8"\r\n"
             u8"QT1已入库\r\n"
             u8"\r\n"
             u8"\r\n[签收信息]\r\n签收人：刘洋\r\n签收日期：2026-12-15");
    EXPECT_EQ(info->value.str(), expected);
    // Text written by the program must not count as the user's edit.
    EXPECT_FALSE(info->modified);
}

// The same transfer row reads 【运输单】 for the account kind custom and 【中转】 for the other one. No
// receipt fields are set on this dialog, so the text ends with the blank line after the leg.
TEST_F(ReplyFillTest, TransferLegsAreNamedByTheAccountKindAndNoTargetShowsNothing)
{
    for (const char* userType : {"custom", "staff"}) {
        // Set before the text is written, since the environment is asked for the account kind
        // during the run.
        track.userType = userType;
        CMyDialog view(kTestTemplate, nullptr);
        auto* info = new CControlItem;
        info->name = "track_info";
        info->type = "edit";
        view.AddItem(info);
        auto rows = Rows(u8R"({"items":[{"order_id":"9","order_type":"transfer","number":"ZZ1"}]})");
        view.ShowTrackInfo(rows->FindChild("items"));
        EXPECT_EQ(info->value.str(),
                  std::string("ZZ1") +
                      (CString(userType) == "custom" ? Utf8(u8"【运输单】") : Utf8(u8"【中转】")) +
                      "\r\n\r\n");
    }
    CMyDialog bare(kTestTemplate, nullptr);
    // Gives the dialog something to write, a signer as well as a row, so the call has text at hand
    // but no track_info item to put it in.
    bare.m_record.SetValue("receipt_signer", Utf8(u8"刘洋"));
    auto rows = Rows(u8R"({"items":[{"order_id":"9","order_type":"transfer","number":"ZZ1"}]})");
    bare.ShowTrackInfo(rows->FindChild("items")); // no item: nothing to show, nothing breaks
    // The call must not create the missing item either.
    EXPECT_EQ(bare.FindItem("track_info"), nullptr);
}

} // namespace
