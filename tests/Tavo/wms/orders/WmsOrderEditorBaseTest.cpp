// The warehouse order editor base on a small form of its own: the buttons by the order's state
// and edit mode, edit mode itself, the fee totals of edited money fields, the unloading fee of
// the gross weight, the pallet limit, saving (path, body, the making time of a new order), the
// grid pages through the dialog seam and the readiness of the order and its rows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// The captions are given beside the expected values in the button test. The constructor makes one
// button for each id and Buttons() reads the same list, so an id added here also has to appear in
// each expected map.
constexpr int kEditorButtons[] = {1912, 1938, 1901, 1552, 1553};

// An editor whose form is built in code, so the tests depend on no stored layout. The constructor
// sets the table name and request paths, builds the fields under one container, attaches it to the
// dialog and then adds the buttons. The tests drive it through Edit, Field and IsEnabled, and
// reach the base class members directly for the rest.
class CTestOrderEditor : public CRZWMSOrderDlg
{
  public:
    CTestOrderEditor() : CRZWMSOrderDlg(CRZBaseDlg::kEmptyTemplate, nullptr)
    {
        m_tableName = "WMS_ORDER";
        // The stock-in paths serve every test, even those whose order_type is out. Stock-out, the
        // in-time change and take-off post to paths that aren't set here.
        m_apiPaths[kPathMainQuery] = "/api/v1/wms/in/query";
        m_apiPaths[kPathInsert] = "/api/v1/wms/in/insert";
        m_apiPaths[kPathUpdate] = "/api/v1/wms/in/update";
        m_apiPaths[kPathDone] = "/api/v1/wms/in/in";
        m_apiPaths[kPathUndone] = "/api/v1/wms/in/unin";
        form = new CControlItem;
        form->name = "WMS_ORDER";
        form->type = "container";
        form->db_type = "table";
        int y = 40;
        const auto add = [&](const char* name, const char* kind) {
            // Name and value share a row 24 high, and y moves on by 26, so neighbouring rows never
            // overlap.
            CControlItem* item = form->AddItem(name, name, "", kind, "edit", 32);
            item->name_rc = CRect(10, y, 100, y + 24);
            item->value_rc = CRect(100, y, 260, y + 24);
            y += 26;
            return item;
        };
        for (const char* name : {"id", "note_number", "making_time", "consignee_name", "consignee_contact",
                                 "consignee_phone", "consignee_address", "origin_station", "dest_station"})
            add(name, "string");
        add("gross", "float");
        add("pallet_quantity", "int");
        for (const char* name : {"storage_fee", "handling_fee", "other_fee", "r_unloading_fee"})
            add(name, "money");
        // The children of a total aren't shown fields: their names tell which fields are summed.
        // other_fee is left out on purpose, which gives the money test a field whose change must
        // not move the total.
        CControlItem* total = add("r_total_fee", "money");
        for (const char* part : {"storage_fee", "handling_fee"})
            (void)total->AddItem(part, "", "", "money", "", 0);
        // From here on the dialog holds the form. The ids are handed out afterwards, because
        // OnItemModified is told only an id and needs a different one for each field.
        AddItem(form);
        // The program's windows give each field its control id; these tests make none.
        for (CControlItem* child : form->GetChildren())
            child->id = m_nextControlId++;
        int x = 300;
        for (const int id : kEditorButtons) {
            (void)AddButtonItem("", std::to_string(id).c_str(), id, x, 10, 50, 24);
            x += 56;
        }
    }
    // Also FALSE for a button that is missing or has no window yet, so the answer only means
    // something after Create.
    BOOL IsEnabled(int id)
    {
        CControlItem* button = FindItemById(id);
        return button && button->window ? button->window->IsWindowEnabled() : FALSE;
    }
    CControlItem* Field(const char* name) { return form->FindItemSz(name); }
    // Types into the field as the user would: the value, its change mark, the reaction.
    void Edit(const char* name, const char* value)
    {
        // The order matters: the reaction reads the value and the change mark, so both are in
        // place before OnItemModified runs. Setting the value alone, as some tests do through
        // Field(), triggers no totals, fees or warnings.
        CControlItem* item = Field(name);
        item->SetValue(value);
        item->SetModified(TRUE);
        OnItemModified(0, item->id);
    }

    // A plain pointer to the container given to AddItem in the constructor. It is not deleted here
    // and must not be used once the editor is gone.
    CControlItem* form;
};

// A grid page as a test registers it: the real grid base over a plain list.
class CTestGridPage : public CRZWMSOrderListSubDlg
{
  public:
    // The list name doubles as the tag that OnQueryFinished compares, so a finished query counts
    // as this page's rows only when it carries this name.
    CTestGridPage() : CRZWMSOrderListSubDlg(nullptr) { m_mainListName = "WMS_ORDER_GOODS_LIST"; }
};

class WmsOrderEditorBaseTest : public WmsStockPageTest
{
  protected:
    // Makes an editor with a window on the host. The record and m_editNew are set before Create,
    // so the window comes up for the order it is to show. Tests that need edit mode on a saved
    // order set m_editModify afterwards.
    std::unique_ptr<CTestOrderEditor>
    OpenEditor(std::initializer_list<std::pair<const char*, const char*>> record, bool isNew)
    {
        auto editor = std::make_unique<CTestOrderEditor>();
        for (const auto& [field, value] : record)
            editor->m_record.SetValue(field, value);
        editor->m_editNew = isNew ? 1 : 0;
        // EXPECT_TRUE and not ASSERT_TRUE, since a fatal assertion returns without a value and
        // this function has to return the editor.
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // This small form's receivable total sums two fields of its own.
        CControlItem* total = editor->Field("r_total_fee");
        // The parts are emptied before they are added again. Otherwise those from the constructor
        // would stand beside the new ones, and a storage fee of 10.10 could count twice.
        total->DeleteChildren();
        for (const char* part : {"storage_fee", "handling_fee"})
            (void)total->AddItem(part, "", "", "money", "", 0);
        return editor;
    }
    // Reads all buttons at once, so a mismatch prints the whole set and not just the first wrong
    // button.
    static std::map<int, bool> Buttons(CTestOrderEditor& editor)
    {
        std::map<int, bool> enabled;
        for (const int id : kEditorButtons)
            enabled[id] = editor.IsEnabled(id) != FALSE;
        return enabled;
    }
};

TEST_F(WmsOrderEditorBaseTest, ButtonsFollowTheEffectiveStateAndEditMode)
{
    struct Case {
        const char* name;
        const char* state;
        const char* verified;
        const char* invalid;
        const char* id;
        bool isNew;
        bool editing;
        bool changed;
        std::map<int, bool> enabled; // 1912 添加, 1938 修改, 1901 保存, 1552 入库, 1553 出库
    };
    // The rows pin an order of precedence: invalid is looked at before verified, and verified
    // before the state. That is why the order with both flags can still be modified while the one
    // that is only verified can't. For a waiting order, stock-in and stock-out also need a numeric
    // id ("abc" turns them off) and no unsaved change, and a change is what turns on saving in
    // edit mode.
    const Case cases[] = {
        {"a new order",
         "draft",
         "0",
         "0",
         "",
         true,
         false,
         false,
         {{1912, true}, {1938, false}, {1901, true}, {1552, false}, {1553, false}}},
        {"a saved waiting order",
         "waiting",
         "0",
         "0",
         "71001",
         false,
         false,
         false,
         {{1912, false}, {1938, true}, {1901, false}, {1552, true}, {1553, true}}},
        {"waiting, editing, nothing changed",
         "waiting",
         "0",
         "0",
         "71001",
         false,
         true,
         false,
         {{1912, true}, {1938, false}, {1901, false}, {1552, true}, {1553, true}}},
        {"waiting, editing with a change",
         "waiting",
         "0",
         "0",
         "71001",
         false,
         true,
         true,
         {{1912, true}, {1938, false}, {1901, true}, {1552, false}, {1553, false}}},
        {"waiting without an id",
         "waiting",
         "0",
         "0",
         "abc",
         false,
         false,
         false,
         {{1912, false}, {1938, true}, {1901, false}, {1552, false}, {1553, false}}},
        {"done",
         "done",
         "0",
         "0",
         "71002",
         false,
         false,
         false,
         {{1912, false}, {1938, true}, {1901, false}, {1552, false}, {1553, false}}},
        {"done while editing",
         "done",
         "0",
         "0",
         "71002",
         false,
         true,
         false,
         {{1912, false}, {1938, false}, {1901, false}, {1552, false}, {1553, false}}},
        {"verified",
         "waiting",
         "1",
         "0",
         "71003",
         false,
         false,
         false,
         {{1912, false}, {1938, false}, {1901, false}, {1552, false}, {1553, false}}},
        {"invalid before verified",
         "waiting",
         "1",
         "1",
         "71004",
         false,
         false,
         false,
         {{1912, false}, {1938, true}, {1901, false}, {1552, false}, {1553, false}}},
        {"in",
         "in",
         "0",
         "0",
         "71005",
         false,
         false,
         false,
         {{1912, false}, {1938, false}, {1901, false}, {1552, false}, {1553, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = OpenEditor({{"wms_order_state", c.state},
                                  {"is_verified", c.verified},
                                  {"is_invalid", c.invalid},
                                  {"id", c.id},
                                  {"order_type", "in"}},
                                 c.isNew);
        // Edit mode and the change mark are set behind the editor's back, after its window was
        // made, so UpdateButtons has to be called explicitly before the buttons are read.
        editor->m_editModify = c.editing ? 1 : 0;
        if (c.changed)
            editor->Field("note_number")->SetModified(TRUE);
        editor->UpdateButtons();
        EXPECT_EQ(Buttons(*editor), c.enabled);
        // The window is closed while the editor object still exists; the next round then starts
        // with a fresh one on the same host.
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderEditorBaseTest, ModifyKeepsAnInvalidatedOrderReadOnly)
{
    // A waiting order enters edit mode: m_editModify goes to 1, m_editNew stays 0, the modify
    // button turns itself off and bit 0x4 appears in the field's state. For the invalidated order
    // below only the field is checked, where that bit must stay clear.
    auto waiting = OpenEditor({{"wms_order_state", "waiting"}, {"id", "71001"}}, false);
    waiting->OnModify(0, 1938);
    EXPECT_EQ(waiting->m_editModify, 1);
    EXPECT_EQ(waiting->m_editNew, 0);
    EXPECT_FALSE(waiting->IsEnabled(1938));
    EXPECT_TRUE(waiting->Field("note_number")->state & 0x4);

    // Invalid weighs before verified and before the state, so the order stays read-only.
    auto invalid = OpenEditor({{"wms_order_state", "waiting"}, {"is_invalid", "1"}, {"id", "71008"}}, false);
    invalid->OnModify(0, 1938);
    EXPECT_FALSE(invalid->Field("note_number")->state & 0x4);
}

TEST_F(WmsOrderEditorBaseTest, EditedMoneyFieldsKeepTheirTotalToTheCent)
{
    // The first edit stores 10.10 in the field but leaves the total empty, which is why the first
    // step enters the same amount again once edit mode is on.
    auto editor = OpenEditor({{"wms_order_state", "waiting"}, {"id", "71001"}}, false);
    // Outside edit mode nothing is summed.
    editor->Edit("storage_fee", "10.10");
    EXPECT_EQ(editor->Field("r_total_fee")->GetValue(), "");
    editor->m_editModify = 1;
    struct Step {
        const char* field;
        const char* value;
        const char* total;
    };
    // Each step builds on the values left by the one before: 10.10 gives 10.1, adding 0.20 gives
    // 10.3, and replacing 10.10 by -0.30 gives -0.1. Binary floating point would yield
    // -0.09999999999999998 for that last sum, so the amounts must be added exactly. The final
    // amount is 9223372036854775808 cents, one more than a signed 64-bit integer can hold, and the
    // total keeps its previous value.
    const Step steps[] = {{"storage_fee", "10.10", "10.1"},
                          {"handling_fee", "0.20", "10.3"},
                          {"storage_fee", "-0.30", "-0.1"},
                          // Not a part of the total: the total stays.
                          {"other_fee", "99", "-0.1"},
                          {"handling_fee", "92233720368547758.08", "-0.1"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.field);
        std::string warning;
        // Only the oversized amount has more than 15 characters, so the length picks out the step
        // that warns. The action is queued before the edit because the warning runs modally inside
        // it and would otherwise wait for a user.
        if (std::string(step.value).size() > 15) {
            platform::test::PushModalAction([&](HWND box) {
                auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
                warning = dialog->m_text.str();
                dialog->EndDialog(IDOK);
            });
        }
        editor->Edit(step.field, step.value);
        EXPECT_EQ(editor->Field("r_total_fee")->GetValue(), step.total);
        // A sum past the range is never written, and says so.
        EXPECT_EQ(warning, std::string(step.value).size() > 15 ? "计费金额超出范围" : "");
    }
}

TEST_F(WmsOrderEditorBaseTest, GrossWeightGivesTheUnloadingFeeAtTheCent)
{
    struct Case {
        const char* rate;
        const char* gross;
        const char* fee; // "" untouched
    };
    // The fee is rate times gross, rounded to cents with halves going away from zero: 1.005
    // becomes 1.01 and -1.005 becomes -1.01, while 2.5 x 3.333333 = 8.3333325 becomes 8.33. As a
    // double, 1.005 lies slightly below the half and would round to 1.00, so this row catches a
    // calculation in floating point. A rate of zero or an empty one leaves the fee field alone.
    const Case cases[] = {{"1", "1.005", "1.01"},
                          {"2.5", "3.333333", "8.33"},
                          {"1", "-1.005", "-1.01"},
                          // Just below the half, on either side of nothing.
                          {"1", "1.004999", "1"},
                          {"1", "-1.004999", "-1"},
                          {"0", "5", ""},
                          {"", "5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " x " + c.gross);
        // Opened as a new order, which is enough for the fee to react; a saved order would need
        // m_editModify as well.
        auto editor = OpenEditor({{"wms_order_state", "waiting"}, {"unloading_rate", c.rate}}, true);
        editor->Edit("gross", c.gross);
        EXPECT_EQ(editor->Field("r_unloading_fee")->GetValue(), c.fee);
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderEditorBaseTest, PalletsBeyondTheLimitWarnAndStayAsEntered)
{
    struct Case {
        const char* limit;
        const char* stock;
        const char* count;
        bool warns;
    };
    // Stock plus entry is held against the limit: 8 + 3 = 11 exceeds 10 and warns, 8 + 2 = 10 just
    // fits. A limit of 0 means no limit, so 30 pass. The 20-digit stock is too large for a 64-bit
    // integer and must count as over the limit, not wrap round to a small or negative number.
    const Case cases[] = {{"10", "8", "3", true},
                          {"10", "8", "2", false},
                          {"0", "8", "30", false},
                          {"10", "99999999999999999999", "1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + "/" + c.stock + "/" + c.count);
        auto editor = OpenEditor(
            {{"wms_order_state", "waiting"}, {"pallet_limit", c.limit}, {"pallet_inventory", c.stock}}, true);
        platform::test::ClearMessageBoxLog();
        std::string warning;
        if (c.warns) {
            platform::test::PushModalAction([&](HWND box) {
                auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
                warning = dialog->m_text.str();
                dialog->EndDialog(IDOK);
            });
        }
        editor->Edit("pallet_quantity", c.count);
        // Waits for pending work before looking at the text, so a warning that comes after Edit
        // has returned is still seen, and one that shouldn't come has had its chance. Clearing the
        // script then drops an unused action, which refers to variables of this round and must not
        // outlive it.
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(warning, c.warns ? "库存托盘数量超出限制数量,限制数量为10" : "");
        // Checked in the warning rows too: the limit only informs, and the entry is neither cut
        // back nor cleared.
        EXPECT_EQ(editor->Field("pallet_quantity")->GetValue(), c.count);
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderEditorBaseTest, SavingInsertsANewOrderWithTheTimeOfDayAndUpdatesASavedOne)
{
    platform::test::PinnedWallClock clock(2026, 12, 17, 8, 30, 15);
    struct Case {
        const char* entered;
        const char* sent;
    };
    // The pinned clock supplies 08:30:15. A bare date and a date at midnight both count as having
    // no time and receive it, while an entered 08:30:00 is kept. An empty field and text that is
    // no date are sent empty, not as the current time.
    const Case cases[] = {{"2024-05-06", "2024-05-06 08:30:15"},
                          {"2024-05-06 00:00:00", "2024-05-06 08:30:15"},
                          {"2024-05-06 08:30:00", "2024-05-06 08:30:00"},
                          {"", ""},
                          {"not a date", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        auto editor = OpenEditor({{"wms_order_state", "draft"}}, true);
        editor->Field("making_time")->SetValue(c.entered);
        // The fake service keeps the calls of earlier rounds, so the test waits for one more than
        // were there before. Waiting for any insert would succeed at once and read the previous
        // round's body.
        const size_t before = fake.CallsTo("/api/v1/wms/in/insert").size();
        editor->SaveForm(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/v1/wms/in/insert", before + 1));
        CAPPParamItem body;
        const std::string json = fake.CallsTo("/api/v1/wms/in/insert").back().json;
        (void)ParseJsonText(&body, json.c_str(), static_cast<int>(json.size()));
        const CAPPParamItem* item = body.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("making_time"), c.sent);
        editor->DestroyWindow();
    }
    // A saved order goes to the update path as entered.
    auto saved = OpenEditor({{"wms_order_state", "waiting"}, {"id", "71001"}}, false);
    saved->Field("id")->SetValue("71001");
    saved->Field("making_time")->SetValue("2024-05-06");
    saved->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/update"));
    // The clock is still pinned, so a time added on update would follow the date, and the closing
    // quote in the searched text would no longer match.
    EXPECT_NE(fake.CallsTo("/api/v1/wms/in/update").back().json.find("\"making_time\":\"2024-05-06\""),
              std::string::npos);
}

TEST_F(WmsOrderEditorBaseTest, PagesComeThroughTheSeamAndTellWhenTheirRowsAreIn)
{
    auto editor = OpenEditor({{"wms_order_state", "waiting"}, {"id", "71001"}}, false);
    // Without a creator the page is left out.
    EXPECT_EQ(editor->AddSubPage(CRZWMSOrderDlg::kGoodsListPage, "CTestGoodsListPage", "入库清单", 80, 0),
              nullptr);
    // Despite its name, IsRecordDirty answers 1 here when the order is completely read in. With
    // the record marked as loaded and no page attached, nothing is left to wait for.
    editor->recordLoaded = 1;
    EXPECT_EQ(editor->IsRecordDirty(), 1);

    RegisterDialogCreator("CTestGoodsListPage", [](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CTestGridPage>();
    });
    CRZWMSOrderListSubDlg* page =
        editor->AddSubPage(CRZWMSOrderDlg::kGoodsListPage, "CTestGoodsListPage", "入库清单", 80, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentDialog, editor.get());
    // The page gets a pointer to the editor's own record, not a copy, so it sees later changes of
    // the order and must not use the pointer after the editor is gone. Its own m_record receives
    // the id separately.
    EXPECT_EQ(page->parentRecord, &editor->m_record);
    EXPECT_EQ(page->m_record.GetValue("id"), "71001");
    EXPECT_EQ(editor->GetPage(CRZWMSOrderDlg::kGoodsListPage), page);

    // A page without a window does not hold the editor back; its rows arriving count once.
    EXPECT_EQ(editor->IsRecordDirty(), 1);
    // The tag equals the page's main list name, so this counts as its rows arriving: the page
    // marks itself and passes the news on to the editor.
    page->OnQueryFinished(0, "WMS_ORDER_GOODS_LIST");
    EXPECT_EQ(page->rowsLoaded, 1);
    EXPECT_EQ(editor->goodsListLoaded, 1);
    page->OnQueryFinished(0, "other_tag");
    // Neither a foreign tag nor a page whose own mark is reset takes the editor's flag back. Once
    // goodsListLoaded is 1, UpdateDirtyFlags leaves it so.
    page->rowsLoaded = 0;
    editor->UpdateDirtyFlags();
    EXPECT_EQ(editor->goodsListLoaded, 1);
    // The creator is registered by name outside the fixture, so it is removed here to keep it from
    // reaching later tests.
    RegisterDialogCreator("CTestGoodsListPage", nullptr);
}

// The fields of the one item of the last request to the path, "name=value" in order.
std::vector<std::string> ActionItem(const FakeService& fake, const char* path)
{
    // Gives an empty list when the path was never called or the body has no item, so callers wait
    // for the request before they index into the result.
    const auto calls = fake.CallsTo(path);
    if (calls.empty())
        return {};
    CAPPParamItem body;
    (void)ParseJsonText(&body, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    std::vector<std::string> fields;
    if (const CAPPParamItem* items = body.FindChild("items"); items && items->FindChild("item")) {
        for (const auto& field : items->FindChild("item")->children)
            fields.push_back(field->name + "=" + field->value);
    }
    return fields;
}

TEST_F(WmsOrderEditorBaseTest, ActionsAskTheirQuestionOrDateAndPostTheOrder)
{
    // The base editor takes goods off a stock-in sample order too, which the stand-in refuses:
    // the take-off and its undoing are answered as well.
    AcceptEveryPost(fake, {"/api/v1/wms/in/in", "/api/v1/wms/in/unin", "/api/v1/wms/out/out",
                           "/api/v1/wms/in/time/modify", "/api/v1/wms/off", "/api/v1/wms/unoff"});
    auto editor = OpenEditor(
        {{"wms_order_state", "waiting"}, {"id", "71001"}, {"order_type", "in"}, {"department_id", "12"}},
        false);
    // Each action reads the order again; the next one starts from the order as the test sets it.
    size_t reloads = 0;
    // Waits until the order has been queried once more than at the last settle, lets the work
    // finish, and remembers the new count. The reload can replace fields of the record with the
    // service's values, so those the next action depends on are written back afterwards. Call it
    // only after an action that was sent; a declined or cancelled one isn't followed by a reload
    // here, and the wait would run out.
    const auto settle = [&] {
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/v1/wms/in/query").size() > reloads; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
        reloads = fake.CallsTo("/api/v1/wms/in/query").size();
        for (const auto& [field, value] :
             {std::pair{"id", "71001"}, std::pair{"order_type", "in"}, std::pair{"department_id", "12"},
              std::pair{"p_op_time", "2026-12-18 09:30:00"}, std::pair{"op_time", "2026-12-10 08:00:00"}})
            editor->m_record.SetValue(field, value);
    };
    // Done and undone ask first.
    AnswerQuestion(true);
    editor->OnCommandId(0, 1357);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/in"));
    EXPECT_EQ(questions.back(), "您是否确认要进行【完成】操作？");
    EXPECT_EQ(ActionItem(fake, "/api/v1/wms/in/in"), (std::vector<std::string>{"id=71001"}));
    // The order is read again after the action.
    settle();
    AnswerQuestion(false);
    editor->OnCommandId(0, 1358);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/in/unin").empty());

    // Stock-in: the date starts at the planned time and goes with the order's department.
    std::string started;
    // Notes the date the dialog opens with and then confirms it unchanged, so one action checks
    // the proposed start and also lets the request go out.
    const auto confirmDate = [&](HWND box) {
        auto* dialog = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        started = dialog->m_record.GetValue("input_date").str();
        dialog->ConfirmForm(0, 0);
    };
    platform::test::PushModalAction(confirmDate);
    editor->OnCommandId(0, 1552);
    // The second call, since the done command above posted to the same path. The two differ in
    // their bodies: done sends just the id, stock-in adds in_time and department_id.
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/in", 2));
    EXPECT_EQ(started, "2026-12-18 09:30:00");
    const auto stockIn = ActionItem(fake, "/api/v1/wms/in/in");
    ASSERT_EQ(stockIn.size(), 3u);
    EXPECT_EQ(stockIn[0], "id=71001");
    // rfind with position 0 tests for a prefix. Only the presence and place of the field are
    // checked here, not the time itself.
    EXPECT_EQ(stockIn[1].rfind("in_time=", 0), 0u);
    EXPECT_EQ(stockIn[2], "department_id=12");
    settle();

    // Stock-out: no department; a cancelled date sends nothing; a planned time far off is not
    // where the entry starts.
    platform::test::PushModalAnswer(IDCANCEL);
    editor->OnCommandId(0, 1553);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/out/out").empty());
    // Set after settle, which would have put the near planned time back. The test only requires
    // that the dialog doesn't open with this far-off date and leaves open which one it takes.
    editor->m_record.SetValue("p_op_time", "2001-01-01 00:00:00");
    platform::test::PushModalAction(confirmDate);
    editor->OnCommandId(0, 1553);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/out/out"));
    EXPECT_NE(started, "2001-01-01 00:00:00");
    const auto stockOut = ActionItem(fake, "/api/v1/wms/out/out");
    ASSERT_EQ(stockOut.size(), 2u);
    EXPECT_EQ(stockOut[1].rfind("out_time=", 0), 0u);
    settle();

    // The in-time change starts at the order's in-time and goes with the login's department.
    platform::test::PushModalAction(confirmDate);
    editor->OnCommandId(0, 1609);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/time/modify"));
    EXPECT_EQ(started, "2026-12-10 08:00:00");
    EXPECT_EQ(ActionItem(fake, "/api/v1/wms/in/time/modify")[0], "department_id=12");
    settle();

    // Take-off asks nothing; its undoing asks.
    questions.clear();
    editor->TakeOffGoods();
    ASSERT_TRUE(AwaitPost("/api/v1/wms/off"));
    EXPECT_TRUE(questions.empty());
    settle();
    AnswerQuestion(true);
    editor->CancelTakeOff();
    ASSERT_TRUE(AwaitPost("/api/v1/wms/unoff"));
    EXPECT_EQ(questions.back(), "您确认要对该出库单全部商品做取消下架吗？");
}

TEST_F(WmsOrderEditorBaseTest, AnUnsavedOrderIsNotStockedInOrOut)
{
    // Without an id there is nothing to post. Stock-in and stock-out say so with a text of their
    // own, and the remaining commands simply do nothing.
    auto editor = OpenEditor({{"wms_order_state", "draft"}}, true);
    for (const auto& [command, text] : {std::pair{kCmdStockIn, "入库单还没有保存，请保存后再入库！"},
                                        std::pair{kCmdStockOut, "出库单还没有保存，请保存后再出库！"}}) {
        std::string warning;
        // Queued before the command in each round, because the warning blocks inside OnCommandId
        // until it is closed.
        platform::test::PushModalAction([&](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warning = dialog->m_text.str();
            dialog->EndDialog(IDOK);
        });
        editor->OnCommandId(0, command);
        EXPECT_EQ(warning, text);
    }
    // Done, undone, the in-time change and take-off stay silent without an id.
    for (const int command : {1357, 1358, 1609})
        editor->OnCommandId(0, command);
    editor->TakeOffGoods();
    // Lets anything that was started come to its end; without this, the empty call lists below
    // could just mean that a request hadn't arrived yet.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/in/in").empty());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/off").empty());
}

TEST_F(WmsOrderEditorBaseTest, PartiesComeFromATOrderOnlyIntoAnEmptyBlock)
{
    // Carries both parties with different values, so each result shows which side of the T order
    // was copied.
    CRZTable tOrder;
    for (const auto& [field, value] :
         {std::pair{"consignee_name", "宁波海润电器有限公司"}, std::pair{"consignee_contact", "王强"},
          std::pair{"consignee_phone", "13900000001"}, std::pair{"consignee_address", "宁波市北仑区"},
          std::pair{"consignor_name", "杭州恒达纺织有限公司"}, std::pair{"consignor_contact", "李娜"},
          std::pair{"consignor_phone", "13800000002"}, std::pair{"consignor_address", "杭州市萧山区"},
          std::pair{"origin_station", "杭州"}, std::pair{"dest_station", "宁波"}})
        tOrder.SetValue(field, value);
    // Returns the six fields in a fixed order, four of the consignee and then the two stations, so
    // a whole block can be compared at once.
    const auto block = [](CTestOrderEditor& editor) {
        std::vector<std::string> values;
        for (const char* field : {"consignee_name", "consignee_contact", "consignee_phone",
                                  "consignee_address", "origin_station", "dest_station"})
            values.push_back(editor.Field(field)->GetValue().str());
        return values;
    };

    // Stock-out: the T order's consignee, and the stations only where empty.
    auto out = OpenEditor({{"order_type", "out"}, {"wms_order_state", "draft"}}, true);
    // Preset to differ from the T order's 宁波. The origin is empty and becomes 杭州, while 上海 stays,
    // so the stations are judged one by one and not as a block.
    out->Field("dest_station")->SetValue("上海");
    out->FillPartiesFromOrder(tOrder);
    EXPECT_EQ(block(*out), (std::vector<std::string>{"宁波海润电器有限公司", "王强", "13900000001",
                                                     "宁波市北仑区", "杭州", "上海"}));

    // Stock-in: the consignor becomes the consignee; the stations stay.
    auto in = OpenEditor({{"order_type", "in"}, {"wms_order_state", "draft"}}, true);
    in->FillPartiesFromOrder(tOrder);
    EXPECT_EQ(block(*in), (std::vector<std::string>{"杭州恒达纺织有限公司", "李娜", "13800000002",
                                                    "杭州市萧山区", "", ""}));

    // One filled field keeps the block; a shown order takes nothing.
    auto typed = OpenEditor({{"order_type", "in"}, {"wms_order_state", "draft"}}, true);
    // One phone number is enough: the consignee fields are filled together or not at all, so a
    // typed party is never mixed with one from the T order.
    typed->Field("consignee_phone")->SetValue("0571-1");
    typed->FillPartiesFromOrder(tOrder);
    EXPECT_EQ(typed->Field("consignee_name")->GetValue(), "");
    // The block is empty here, so it is the saved order, opened outside edit mode, that keeps the
    // values out.
    auto shown = OpenEditor({{"order_type", "out"}, {"wms_order_state", "waiting"}, {"id", "72001"}}, false);
    shown->FillPartiesFromOrder(tOrder);
    EXPECT_EQ(shown->Field("consignee_name")->GetValue(), "");
}

} // namespace
