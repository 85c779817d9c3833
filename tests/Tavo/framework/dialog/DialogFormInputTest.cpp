// The keystroke filter of typed fields, the change marks of edited items, the standard button
// states and the mapping of request paths to published changes.

#include "DialogHarness.h"
#include "Tavo/controls/AcceptsKey.h"
#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

class SessionEnvironment : public TestEnvironment
{
  public:
    InputPrecisions GetInputPrecisions() const override { return precisions; }
    CString GetBusinessKind() const override { return businessKind; }
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        published.push_back(name.str() + ":" + std::to_string(code) + ":" +
                            std::to_string(senderId == sender) + ":" + (params ? params->ToJson() : ""));
        if (params && params->FindChild("items") && !params->FindChild("items")->children.empty())
            params->FindChild("items")->children.front()->SetChildValue("is_verified", "1");
        return true;
    }

    InputPrecisions precisions;
    CString businessKind;
    std::vector<std::string> published;
    UINT sender = 0;
};

class FormInputTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), &dialog, 2700));
    }
    void TearDown() override
    {
        edit.DestroyWindow();
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // An edit item of that name and value kind showing text, with the selection start..end.
    CControlItem& Field(const char* name, const char* kind, const char* text, int start, int end)
    {
        field.name = name;
        field.db_type = kind;
        field.type = "edit";
        field.window = &edit;
        edit.SetWindowText(text);
        edit.SendMessage(EM_SETSEL, start, end);
        return field;
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    SessionEnvironment session;
    CMyDialog dialog{kTestTemplate, nullptr};
    CEdit edit;
    CControlItem field;
};

TEST_F(FormInputTest, TypedKeysFollowTheFieldKindAndItsDecimals)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* text;
        int start, end;
        char key;
        bool accepted;
    } cases[] = {
        {"price", "float", "12.345", 6, 6, '7', false}, // three decimals already
        {"price", "float", "12.345", 5, 6, '7', true},  // the last digit is replaced
        {"price", "float", "12.345", 1, 1, '7', true},  // before the point
        {"freight", "money", "1.5", 3, 3, '.', false},  // a second point
        {"freight", "money", "1.50", 4, 4, '1', false}, // the fee has two decimals
        {"weight", "float", "1.123", 5, 5, '4', true},  // four for weights
        {"weight", "float", "1.1234", 6, 6, '5', false},
        {"item_weight", "float", "1.1234567", 9, 9, '8', true},
        {"amount", "float", "-3", 2, 2, '-', true}, // a float takes "-" again
        {"piece", "int", "-3", 2, 2, '-', false},
        {"piece", "int", "3", 0, 0, '-', true},
        {"piece", "int", "3", 1, 1, 'a', false},
        {"phone", "tel", "0755", 4, 4, '#', true},
        {"phone", "tel", "0755", 4, 4, 'x', false},
        {"code", "abc", "AB", 2, 2, 'z', true},
        {"code", "abc", "AB", 2, 2, '1', false},
        {"code", "abcd", "AB", 2, 2, '1', true},
        {"code", "abcd", "AB", 2, 2, '-', false},
        {"remark", "string", "", 0, 0, '?', true},
        {"piece", "int", "12", 2, 2, '\b', true}, // backspace always passes
        {"piece", "int", "12", 2, 2, 22, true},   // so does Ctrl+V
    };
    for (const Case& c : cases) {
        CControlItem& item = Field(c.name, c.kind, c.text, c.start, c.end);
        EXPECT_EQ(AcceptsKey(c.key, &item, -1, c.text), c.accepted)
            << c.name << " " << c.text << " + " << c.key;
        EXPECT_EQ(IsCharAllowed(c.key, &item, -1, c.text), c.accepted ? 1 : 0);
    }
    field.window = nullptr;
}

TEST_F(FormInputTest, PastedPointIsJudgedAtItsOwnPlace)
{
    CControlItem& item = Field("freight", "money", "", 0, 0);
    const CString pasted = "1.5";
    for (int i = 0; i < pasted.GetLength(); ++i)
        EXPECT_TRUE(AcceptsKey(pasted[i], &item, i, pasted)) << i;
    field.window = nullptr;
}

TEST_F(FormInputTest, QuantityHasSixDecimalsOnlyInWarehouseCompanies)
{
    for (const auto& [kind, accepted] : {std::pair{"warehouse", true}, std::pair{"logistics", false}}) {
        session.businessKind = kind;
        CControlItem& item = Field("quantity", "float", "1.1234", 6, 6);
        EXPECT_EQ(AcceptsKey('5', &item, -1, "1.1234"), accepted) << kind;
    }
    field.window = nullptr;
}

TEST_F(FormInputTest, RefusedKeyNeverReachesTheFieldOrTheCombo)
{
    CMyDialog form(kTestTemplate, nullptr);
    auto* count = new CControlItem;
    count->name = "piece";
    count->type = "edit";
    count->db_type = "int";
    count->value_rc = CRect(10, 10, 200, 34);
    form.AddItem(count);
    ASSERT_TRUE(form.Create(kTestTemplate));
    CControlItem* piece = form.FindItem("piece");
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->window, nullptr);
    ::SetFocus(piece->window->m_hWnd);
    TypeText("1a2");
    CString text;
    piece->window->GetWindowText(text);
    EXPECT_EQ(text, CString("12"));

    auto* combo = new CControlItem;
    combo->name = "piece_combo";
    combo->type = "combo";
    combo->db_type = "int";
    form.AddItem(combo);
    auto* box = new CMyComboBox;
    ASSERT_TRUE(box->Create(WS_CHILD | WS_VISIBLE, CRect(10, 60, 200, 84), &form, 2800));
    combo->window = box;
    ::SetFocus(box->GetEdit().m_hWnd);
    TypeText("3x4");
    box->GetEdit().GetWindowText(text);
    EXPECT_EQ(text, CString("34"));
    form.DestroyWindow();
}

TEST_F(FormInputTest, ButtonsFollowThePendingChangesAndThePage)
{
    for (const auto& [id, caption] :
         {std::pair{kCmdSave, "保存"}, std::pair{kCmdCancel, "取消"}, std::pair{kCmdModify, "修改"},
          std::pair{kCmdSaveAndPrint, "保存并打印"}, std::pair{kCmdNew, "新增"}, std::pair{1400, "上一页"},
          std::pair{1401, "下一页"}}) {
        CControlItem* button = dialog.AddButtonItem("small_button", caption, id, 10, 10, 60, 24);
        CreateTestControls(*button, dialog, 0);
    }
    const auto enabled = [&](int id) { return dialog.FindItemById(id)->window->IsWindowEnabled() != FALSE; };
    struct Case {
        int pending, editNew, editModify;
        bool save, cancel, modify, add;
    } cases[] = {
        {0, 0, 0, false, false, true, true},
        {0, 1, 0, true, false, false, false},
        {0, 0, 1, false, false, false, true},
        {2, 0, 1, true, true, false, true},
    };
    for (const Case& c : cases) {
        dialog.m_pendingChanges = c.pending;
        dialog.m_editNew = c.editNew;
        dialog.m_editModify = c.editModify;
        dialog.UpdateButtons();
        EXPECT_EQ(enabled(1901), c.save);
        EXPECT_EQ(enabled(1470), c.save);
        EXPECT_EQ(enabled(1905), c.cancel);
        EXPECT_EQ(enabled(1938), c.modify);
        EXPECT_EQ(enabled(1900), c.add);
    }
    struct Paging {
        int size, count, index;
        bool previous, next;
    } pages[] = {
        {40, 3, 2, true, false}, {40, 3, 0, false, true}, {40, 1, 0, false, false}, {0, 3, 1, false, false}};
    for (const Paging& p : pages) {
        dialog.m_pageSize = p.size;
        dialog.m_pageCount = p.count;
        dialog.m_pageIndex = p.index;
        dialog.UpdateButtons();
        EXPECT_EQ(enabled(1400), p.previous) << p.count << "/" << p.index;
        EXPECT_EQ(enabled(1401), p.next) << p.count << "/" << p.index;
    }
}

TEST_F(FormInputTest, EditIsModifiedOnlyAgainstTheLoadedValue)
{
    CMyDialog form(kTestTemplate, nullptr);
    auto* table = new CControlItem;
    table->name = "RZ_ORDER";
    table->type = "table";
    table->db_type = "table";
    table->AddItem("freight", "运费", nullptr, "money", "edit", 0)->id = 2601;
    table->AddItem("piece", "件数", nullptr, "int", "edit", 0)->id = 2602;
    form.AddItem(table);
    form.m_tableName = "RZ_ORDER";
    form.m_record.SetValue("freight", "12.5");
    form.m_record.SetValue("piece", "3");
    ASSERT_TRUE(form.Create(kTestTemplate));
    form.m_editModify = 1;
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        int modified;
    } cases[] = {
        {"freight", "12.50", "12.50", 0},
        {"freight", "12.6", "12.6", 1},
        {"piece", "03", "03", 0},
        {"piece", "4b5", "4", 1}, // cut at the refused letter
    };
    for (const Case& c : cases) {
        CControlItem* item = form.FindItemIn("RZ_ORDER", c.field);
        ++form.m_changeLock;
        item->window->SetWindowText(c.typed);
        --form.m_changeLock;
        form.OnItemModified(25, item->id);
        CString shown;
        item->window->GetWindowText(shown);
        EXPECT_EQ(shown, CString(c.shown)) << c.typed;
        EXPECT_EQ(item->modified, c.modified) << c.typed;
        item->SetModified(FALSE);
    }
    // A form only being viewed never keeps a change mark.
    form.m_editModify = 0;
    CControlItem* freight = form.FindItemIn("RZ_ORDER", "freight");
    freight->window->SetWindowText("99");
    form.OnItemModified(25, freight->id);
    EXPECT_EQ(freight->modified, 0);
    form.DestroyWindow();
}

TEST_F(FormInputTest, RequestPathsMapToTheirPublishedOperation)
{
    dialog.m_tableName = "RZ_CUSTOMER";
    const char* paths[][2] = {{"2", "/i"},       {"4", "/u"},      {"5", "/inv"},      {"6", "/restore"},
                              {"9", "/d"},       {"10", "/v"},     {"11", "/uv"},      {"12", "/done"},
                              {"13", "/undone"}, {"21", "/close"}, {"22", "/unclose"}, {"23", "/bind"},
                              {"24", "/unbind"}};
    for (const auto& p : paths)
        dialog.m_apiPaths[std::atoi(p[0])] = p[1];
    struct Case {
        const char* api;
        int code; // 0: nothing published
    } cases[] = {
        {"/i", 1},
        {"/u", 2},
        {"/bind", 2},
        {"/unbind", 2},
        {"/close", 2},
        {"/unclose", 2},
        {"/v", 5},
        {"/uv", 6},
        {"/done", 2},
        {"/undone", 2},
        {"/inv", 3},
        {"/d", 4},
        {"/api/putAway", 2},
        {"/api/setUserType", 2},
        {"/restore", 0},
        {"/other", 0},
        {"", 0},
    };
    session.sender = dialog.GetDialogId();
    for (const Case& c : cases) {
        session.published.clear();
        CAPPParamItem items;
        items.name = "items";
        items.AddChild("item", "")->AddChild("id", "7");
        dialog.AfterRequest("RZ_Customer", c.api, &items);
        if (c.code == 0) {
            EXPECT_TRUE(session.published.empty()) << c.api;
            continue;
        }
        ASSERT_EQ(session.published.size(), 1u) << c.api;
        EXPECT_EQ(session.published[0], "rz_customer:" + std::to_string(c.code) +
                                            R"(:1:{"items":[{"id":"7"}],"table_name":"RZ_CUSTOMER"})");
        // What the receivers marked stays theirs; the caller's rows are as they were.
        EXPECT_EQ(items.children.size(), 1u);
        EXPECT_EQ(items.children.front()->GetChildValue("is_verified"), "");
    }
}

TEST_F(FormInputTest, DialogWithoutSavePathsPublishesNothing)
{
    dialog.m_tableName = "RZ_CUSTOMER";
    CAPPParamItem items;
    items.name = "items";
    dialog.AfterRequest("RZ_CUSTOMER", "/api/insertRZCustomer", &items);
    EXPECT_TRUE(session.published.empty());
}

} // namespace

namespace
{

// A waybill form with a goods list, saving one record per goods line when asked to.
class CWaybillDlg : public CMyDialog
{
  public:
    CWaybillDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_tableName = "RZ_SHIPPING_ORDER";
        m_mainListName = "goods_list";
        m_apiPaths[kPathInsert] = "/api/insertShippingOrder";
        m_apiPaths[kPathUpdate] = "/api/updateShippingOrder";
        form = new CControlItem;
        form->name = "RZ_SHIPPING_ORDER";
        form->type = "table";
        form->db_type = "table";
        form->AddItem("id", "编号", nullptr, "string", "edit", 0)->id = 2601;
        form->AddItem("consignor_name", "发货人", nullptr, "string", "edit", 0)->id = 2602;
        form->AddItem("remark", "备注", nullptr, "string", "edit", 0)->id = 2603;
        list = new CControlItem;
        list->name = "goods_list";
        list->type = "list";
        list->db_type = "list";
        list->value_rc = CRect(0, 100, 580, 300);
        for (const char* column : {"goods_name", "freight", "length", "goods_remark"})
            list->AddItem(column, column, nullptr, "string", "edit", 0);
        form->AddChild(list);
        AddItem(form);
    }
    void OnSaveItems(CAPPParamItem* request) override { sent = request->ToJson(); }
    void AddLine(const char* name, const char* freight, const char* length, const char* remark)
    {
        auto* record = new CRZTable;
        record->SetValue("goods_name", name);
        record->SetValue("freight", freight);
        record->SetValue("length", length);
        record->SetValue("goods_remark", remark);
        AddRecordToList(record, list, -1);
    }

    CControlItem* form;
    CControlItem* list;
    std::string sent;
};

TEST_F(FormInputTest, NormalModeNumbersTheLinesAndCancelBringsDeletedLinesBack)
{
    CWaybillDlg waybill;
    ASSERT_TRUE(waybill.Create(kTestTemplate));
    CRZTableContainer* lines = waybill.GetOrAddTableContainer(*waybill.list);
    waybill.AddLine("cloth", "30", "1.2", "");
    waybill.AddLine("shoes", "45", "0.8", "");
    waybill.AddLine("hats", "5", "0.1", "");
    waybill.SaveForm(30, 1901);
    CAPPParamItem request;
    ASSERT_TRUE(ParseJsonText(&request, waybill.sent.c_str(), static_cast<int>(waybill.sent.size())));
    const CAPPParamItem* record = request.FindChild("items")->FindChild("item");
    ASSERT_NE(record, nullptr) << waybill.sent;
    std::vector<std::string> seqs;
    for (const auto& line : record->FindChild("goods_list")->children)
        seqs.push_back(line->GetChildValue("iseq"));
    EXPECT_EQ(seqs, (std::vector<std::string>{"1", "2", "3"}));

    // Two lines deleted in the grid but not saved come back on cancel, without their mark.
    auto* grid = dynamic_cast<CMyListCtrl*>(waybill.list->window);
    for (int pos : {1, 0}) {
        const int rowId = grid->GetRowId(pos);
        grid->GetItemData(rowId)->SetValue("is_deleted", "1");
        grid->SetItemData(rowId, nullptr);
        grid->DeleteItem(rowId);
    }
    ASSERT_EQ(grid->GetItemCount(), 1);
    waybill.CancelForm(30, 1905);
    EXPECT_EQ(grid->GetItemCount(), 3);
    for (const CRZTable* line : lines->Records())
        EXPECT_FALSE(line->Has("is_deleted"));
    waybill.DestroyWindow();
}

} // namespace

namespace
{

TEST_F(FormInputTest, AnOfflineWaybillIsDeletedInTheLocalStore)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    session.offline = true;
    CAPPParamItem kept;
    kept.AddChild("consignor_name", "ACME");
    ASSERT_EQ(theLogisticsDB.SaveLocalShippingOrder(&kept), 0);
    const CString id = kept.GetChildValue("id").c_str();
    ASSERT_FALSE(id.IsEmpty());

    // The list page of waybills deletes it again, locally.
    CWaybillDlg page;
    page.m_apiPaths[kPathDelete] = "/api/deleteShippingOrder";
    page.m_deleteInvalidOnly = false;
    ASSERT_TRUE(page.Create(kTestTemplate));
    page.GetOrAddTableContainer(*page.list);
    auto* record = new CRZTable;
    record->SetValue("id", id);
    record->SetValue("number", "W1");
    page.AddRecordToList(record, page.list, -1);
    auto* grid = dynamic_cast<CMyListCtrl*>(page.list->window);
    grid->SetCurSel(0);
    PushModalAction([](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    page.DeleteRecord(30, 1903);
    EXPECT_EQ(grid->GetItemCount(), 0);
    CAPPParamItem query;
    query.AddChild("id", id.str());
    CAPPParamItem reply;
    ASSERT_EQ(theLogisticsDB.QueryLocalShippingOrders(&query, &reply), 0);
    const CAPPParamItem* items = reply.FindChild("items");
    EXPECT_TRUE(items == nullptr || items->children.empty()) << reply.ToJson();

    page.DestroyWindow();
}

} // namespace

namespace
{

TEST(DialogMenus, ContextMenuCommandIsGreyedAndEnabledAgain)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, 1903, "删除"));
    CMyDialog::EnableMenuItem(&menu, 1903, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_NE(menu.GetMenuState(1903, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CMyDialog::EnableMenuItem(&menu, 1903, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_EQ(menu.GetMenuState(1903, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CMyDialog::EnableMenuItem(nullptr, 1903, MF_GRAYED); // no menu: nothing
}

} // namespace
