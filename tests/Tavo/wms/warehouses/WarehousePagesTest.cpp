// The warehouse page against the fake service's warehouses: its buttons by rights and by the
// current row's state, the pallet menu answered by script and refused without its right; the
// warehouse editor read-only for a stored warehouse, unlocked only with the update right, its
// refusal; the staff dialog adding picked accounts and sending
// nothing without a warehouse or a pick.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/wms/warehouses/RZWMSWarehouseMgSubDlg.h"
#include "Tavo/wms/warehouses/RZWMSWarehouseUserMgDlg.h"
#include "Tavo/wms/warehouses/WarehouseInfoDlg.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Opens the warehouse page, the warehouse editor and the staff dialog by name over one fake
// service, drives them through command ids and compares the controls and the recorded requests
// with what is expected. The fixture bases build the environment and the windows, and each opener
// hands the test an owned dialog, or null when the creation gave another type. Rights are granted
// before a dialog is opened, since the tests look for buttons that exist or not from the start.
// Answers to modal windows and menus are queued before the command that shows them. Requests are
// counted before an action, so that a test can tell a new request from earlier ones.
constexpr const char* kWarehouseRights[] = {
    "wms_warehouse_new", "wms_warehouse_disable", "wms_warehouse_enable", "wms_warehouse_delete",
    "wms_pallet_mg",     "wms_warehouse_update",  "warehouse_user_add",   "warehouse_user_delete"};

// What the pallet dialog was opened with, through the seam.
struct PalletOpening {
    // The opener's mode; the menu test expects 1 to 5 here, in the order of the menu commands.
    int operation;
    std::string warehouseId;
    std::string warehouseName;
};

} // namespace

// Shared by the page, editor and staff tests. The pallet dialog is never really made here: its
// creator is replaced by one that records how it was asked for.
class WarehousePagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        // The departments that own the sample warehouses.
        for (const auto& [id, name] : {std::pair{"7", u8"杭州总部"}, std::pair{"9", u8"义乌分部"}}) {
            CAPPParamItem* department = wms.departments.AddObject("department");
            department->AddChild("id", id);
            department->AddChild("name", Utf8Text(name));
        }
        // Returning null means no pallet window opens, so only the arguments are observed. The
        // creator captures this fixture and must not outlive it.
        RegisterDialogCreator("CRZWMSPalletOpDlg",
                              [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  pallets.push_back({args.mode, args.GetField("warehouse_id").str(),
                                                     args.GetField("warehouse_name").str()});
                                  return nullptr;
                              });
    }
    void TearDown() override
    {
        // An empty creator takes the place of the one that captured this fixture; a later opening
        // would otherwise call into a destroyed object.
        RegisterDialogCreator("CRZWMSPalletOpDlg", {});
        WmsStockPageTest::TearDown();
    }
    void GrantAll()
    {
        for (const char* right : kWarehouseRights)
            wms.Grant(right);
    }
    // The cast is checked while `made` still owns the dialog, so a wrong type is freed and null
    // comes back, which the callers assert on. Only after a good cast does ownership move to the
    // typed pointer.
    std::unique_ptr<CRZWMSWarehouseMgSubDlg> OpenWarehouses()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSWarehouseMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSWarehouseMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSWarehouseMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        // The expected row count is read from the store instead of being written as a number, so
        // the page is handed over only once its whole list has arrived, even if sample warehouses
        // are added.
        const int all = static_cast<int>(WmsMasterRecordCount(fake.RecordStore(), "WAREHOUSE"));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == all; },
            10000));
        return owned;
    }
    // Finds the row by its code and makes it current. A null or unknown code leaves the index at
    // -1, which is how a test asks for no current row; if a code occurred twice, the later row
    // would win.
    static void MakeCurrent(CMyDialog& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        int index = -1;
        for (int pos = 0; grid && code != nullptr && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("code") == code)
                index = pos;
        }
        grid->SetCurSel(index);
        // Messages raised by the selection change are handled first, and then the button states
        // are worked out for the new row.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that was not made, or has no window, counts as disabled. A false result alone
    // therefore does not show that the button exists.
    static bool IsEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // One entry for each requested pallet dialog, in the order of the requests.
    std::vector<PalletOpening> pallets;
};

TEST_F(WarehousePagesTest, ButtonsFollowTheRightsAndOnlyStaffNeedsNone)
{
    {
        auto page = OpenWarehouses();
        ASSERT_TRUE(page);
        for (int id : std::initializer_list<int>{kCmdNew, kCmdDisable, kCmdEnable, kCmdDelete, kCmdPallets})
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        // The staff button is the one command here that appears with no right granted.
        EXPECT_NE(page->FindItemById(kCmdStaff), nullptr);
    }
    GrantAll();
    auto page = OpenWarehouses();
    ASSERT_TRUE(page);
    // The left edges are gathered in the expected order and must grow strictly, so two buttons at
    // the same place fail as well as two that are swapped.
    std::vector<int> lefts;
    for (int id :
         std::initializer_list<int>{kCmdNew, kCmdDisable, kCmdEnable, kCmdDelete, kCmdPallets, kCmdStaff}) {
        const CControlItem* button = page->FindItemById(id);
        ASSERT_NE(button, nullptr) << id;
        lefts.push_back(button->name_rc.left);
    }
    for (size_t n = 1; n < lefts.size(); ++n)
        EXPECT_LT(lefts[n - 1], lefts[n]) << n;
}

TEST_F(WarehousePagesTest, EnableAndDisableFollowTheCurrentWarehouse)
{
    GrantAll();
    auto page = OpenWarehouses();
    ASSERT_TRUE(page);
    struct Case {
        const char* current; // null: no current row
        bool enable;
        bool disable;
        // Checked through the delete button, which needs a current row but does not care whether
        // that warehouse is in use.
        bool others;
    };
    // XS01 in use, XS02 switched off.
    const Case cases[] = {
        {"XS01", false, true, true}, {"XS02", true, false, true}, {nullptr, false, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current ? test.current : "none");
        MakeCurrent(*page, test.current);
        EXPECT_EQ(IsEnabled(*page, kCmdEnable), test.enable);
        EXPECT_EQ(IsEnabled(*page, kCmdDisable), test.disable);
        EXPECT_EQ(IsEnabled(*page, kCmdDelete), test.others);
    }
    MakeCurrent(*page, "XS02");
    // The yes has to be waiting before the command runs, because the question is asked inside it.
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdEnable);
    ASSERT_TRUE(AwaitPost("/api/enableWarehouse"));
    // XS02 is stored as record 303, and the request names it by id alone. The next check looks at
    // the store, so the change itself is proved and not just the sending.
    EXPECT_EQ(ItemsSentTo("/api/enableWarehouse"), (SentItems{{"id=303"}}));
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WAREHOUSE", "303")["is_deactive"], "0");
}

TEST_F(WarehousePagesTest, ThePalletMenuPassesTheOperationCodesInOrder)
{
    GrantAll();
    auto page = OpenWarehouses();
    ASSERT_TRUE(page);
    MakeCurrent(*page, "XS01");
    // The order matters: the command at index n must arrive as operation n + 1. The return
    // command, for example, is at index 2 and must open the dialog with operation 3.
    const UINT commands[] = {kCmdMenuPalletIn, kCmdMenuPalletOut, kCmdMenuPalletReturn, kCmdMenuPalletSell,
                             kCmdMenuPalletScrap};
    // The button's menu for the first, the right button's for the rest.
    platform::test::PushMenuAnswer(commands[0]);
    page->OnCommandId(0, kCmdPallets);
    for (size_t n = 1; n < std::size(commands); ++n) {
        platform::test::PushMenuAnswer(commands[n]);
        page->ShowContextMenu(10, 10);
    }
    (void)platform::test::PumpUntil([this] { return pallets.size() == 5; }, 3000);
    ASSERT_EQ(pallets.size(), 5U);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(pallets[n].operation, n + 1);
        EXPECT_EQ(pallets[n].warehouseId, "301");
        // The name reaches the opener as UTF-8 while the literal is GBK, so it is converted before
        // the comparison.
        EXPECT_EQ(platform::Utf8ToGbkString(pallets[n].warehouseName), "萧山一号仓");
    }
}

TEST_F(WarehousePagesTest, WithoutThePalletRightNoMenuAndNoPalletDialog)
{
    wms.Grant("wms_warehouse_new");
    auto page = OpenWarehouses();
    ASSERT_TRUE(page);
    MakeCurrent(*page, "XS01");
    // A menu shown now would take this answer.
    platform::test::PushMenuAnswer(kCmdMenuPalletIn);
    page->ShowContextMenu(10, 10);
    page->OnCommandId(0, kCmdPallets);
    // The menu item's own command is refused too, not merely the menu that leads to it.
    page->OnCommandId(0, kCmdMenuPalletOut);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(pallets.empty());
}

class WarehouseEditorTest : public WarehousePagesTest
{
  protected:
    // A null id opens a new record in mode 1, with nothing to wait for. Any other id opens the
    // stored warehouse in mode 3 and returns only after the code field shows the stored code, so
    // that later typing is not overwritten by the load.
    std::unique_ptr<CWarehouseInfoDlg> OpenEditor(const char* id)
    {
        DialogOpenArgs args;
        args.newRecord = id == nullptr;
        args.mode = id == nullptr ? 1 : 3;
        if (id != nullptr)
            args.SetField("id", id);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseInfoDlg", args);
        auto* editor = dynamic_cast<CWarehouseInfoDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CWarehouseInfoDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return owned->GetItemValue("WAREHOUSE", "code") ==
                           WmsMasterRecord(fake.RecordStore(), "WAREHOUSE", id)["code"].c_str();
                },
                10000));
        }
        return owned;
    }
    // Takes a GBK literal and gives the item UTF-8. The change is then reported by hand, as
    // setting the value here stands in for a user's typing.
    static void TypeField(CWarehouseInfoDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.FindItemIn("WAREHOUSE", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(platform::GbkToUtf8String(value).c_str());
        editor.OnItemModified(0, item->id);
    }
    // The warehouse kinds the combo offers, as the session's constant table gives them.
    static void OfferWarehouseTypes(CWarehouseInfoDlg& editor)
    {
        CControlItem* item = editor.FindItemIn("WAREHOUSE", "warehouse_type");
        ASSERT_NE(item, nullptr);
        item->table_name.Empty();
        for (const auto& [code, text] :
             {std::pair{"normal", "普通仓"}, std::pair{"bonded", "保税仓"}, std::pair{"cold", "冷链仓"}})
            (void)item->AddItem(code, text, code, nullptr, nullptr, 0);
        item_windows::FillComboFromLookup(*item);
    }
    static bool FormEnabled(CWarehouseInfoDlg& editor)
    {
        // A locked edit is read-only: its item loses the enabled state.
        const CControlItem* code = editor.FindItemIn("WAREHOUSE", "code");
        // The code field stands for the whole form, and a missing field counts as locked.
        return code && (code->state & 0x4) != 0;
    }
    // Presses save and returns the text of the warning it shows, or an empty list if none came.
    // One action is queued, so one warning is answered.
    std::vector<std::string> Refusals(CWarehouseInfoDlg& editor)
    {
        std::vector<std::string> warnings;
        platform::test::PushModalAction([&warnings](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
        editor.OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        // An unused action must go before returning: it refers to the local list and would
        // otherwise answer some later window.
        platform::test::ClearModalScript();
        return warnings;
    }
};

TEST_F(WarehouseEditorTest, AStoredWarehouseOpensReadOnlyAndModifyNeedsTheUpdateRight)
{
    // The form's fields are windows, as in the program: the save sends what its combos show.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    wms.Grant("wms_warehouse_new");
    {
        auto editor = OpenEditor("302");
        ASSERT_TRUE(editor);
        EXPECT_FALSE(FormEnabled(*editor));
        // The modify command is sent directly and has to leave the form locked, because only the
        // right to create warehouses is held so far.
        editor->OnCommandId(0, 1938);
        EXPECT_FALSE(FormEnabled(*editor));
    }
    wms.Grant("wms_warehouse_update");
    auto editor = OpenEditor("302");
    ASSERT_TRUE(editor);
    // The save takes the kind from the combo, so the combo needs its entries before the form is
    // saved.
    OfferWarehouseTypes(*editor);
    EXPECT_FALSE(FormEnabled(*editor));
    editor->OnCommandId(0, 1938);
    EXPECT_TRUE(FormEnabled(*editor));
    TypeField(*editor, "contact", "吴晓燕 主管");
    const size_t before = fake.CallsTo("/api/updateWarehouse").size();
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWarehouse", before + 1));
    EXPECT_EQ(platform::Utf8ToGbkString(WmsMasterRecord(fake.RecordStore(), "WAREHOUSE", "302")["contact"]),
              "吴晓燕 主管");
    // The department travels by id with its name beside it.
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WAREHOUSE", "302")["department_id"], "9");
}

TEST_F(WarehouseEditorTest, AMissingCodeRefusesTheSaveWithItsCaption)
{
    GrantAll();
    auto editor = OpenEditor(nullptr);
    ASSERT_TRUE(editor);
    // The name is filled and the code left empty, so the refusal can be tied to the code's
    // caption.
    TypeField(*editor, "name", "滨江中转仓");
    const size_t before = fake.CallsTo("/api/insertWarehouse").size();
    const std::vector<std::string> warnings = Refusals(*editor);
    EXPECT_EQ(fake.CallsTo("/api/insertWarehouse").size(), before);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "【代码:】的内容不能为空，请输入正确内容后再保存!");
    // Red marks the fields that must be filled, not those found empty: the name was typed and is
    // still red, while the empty address is not.
    for (const char* name : {"code", "name", "warehouse_type", "department_name"})
        EXPECT_EQ(editor->FindItemIn("WAREHOUSE", name)->text_color, RGB(255, 0, 0)) << name;
    EXPECT_NE(editor->FindItemIn("WAREHOUSE", "address")->text_color, RGB(255, 0, 0));
}

class WarehouseStaffTest : public WarehousePagesTest
{
  protected:
    // Does not wait for rows, since an empty warehouse id lists none; a test that needs them waits
    // itself.
    std::unique_ptr<CRZWMSWarehouseUserMgDlg> OpenStaff(const char* warehouseId)
    {
        DialogOpenArgs args;
        args.SetField("warehouse_id", warehouseId);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSWarehouseUserMgDlg", args);
        auto* dialog = dynamic_cast<CRZWMSWarehouseUserMgDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSWarehouseUserMgDlg> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    // The next account picker ticks these accounts (none: only the row made current) and ends
    // with OK, or is cancelled.
    void ScriptPicker(std::vector<std::string> ticked, const char* current, bool ok)
    {
        // The values are captured by copy because the action runs later, inside the picker's modal
        // loop, when this function has already returned.
        platform::test::PushModalAction([ticked, current, ok](HWND box) {
            auto* picker = static_cast<CSelectUsernameDlg*>(CWnd::FromHandle(box));
            // A picker left open would hold the test in its modal loop until ctest kills it.
            if (!platform::test::PumpUntil(
                    [picker] { return picker->GetMainListControl()->GetItemCount() >= 4; }, 20000)) {
                // The picker is ended first because FAIL leaves the action at once; the command
                // then returns and the test can report the failure.
                picker->EndDialog(IDCANCEL);
                FAIL() << "the account picker never listed the accounts";
            }
            CMyListCtrl* grid = picker->GetMainListControl();
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                // Ticks go by row id, while the current row is set by position, so both are needed
                // for the same row.
                const int rowId = grid->GetRowId(pos);
                const std::string name = grid->GetItemData(rowId)->GetValue("username").str();
                for (const std::string& wanted : ticked) {
                    if (name == wanted)
                        grid->SetCheck(rowId, 0, 1);
                }
                if (current != nullptr && name == current)
                    grid->SetCurSel(pos);
            }
            if (ok)
                picker->ConfirmForm(0, 0);
            else
                picker->EndDialog(IDCANCEL);
        });
    }
};

TEST_F(WarehouseStaffTest, PickedAccountsAreAddedToTheOneWarehouse)
{
    GrantAll();
    auto dialog = OpenStaff("301");
    ASSERT_TRUE(dialog);
    // Warehouse 301 starts with 2 accounts. The cases below add 3 ticked ones and 1 current one,
    // which gives the 6 rows awaited at the end.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 2; }, 10000));
    const FakeCall listed = fake.CallsTo("/api/queryWarehouseUser").back();
    EXPECT_NE(listed.json.find(R"("warehouse_id":"301")"), std::string::npos) << listed.json;
    struct Case {
        std::vector<std::string> ticked;
        const char* current;
        bool ok;
        SentItems sent; // empty: nothing sent
    };
    // Ticked accounts are sent as one item each in a single request. With none ticked the current
    // row is taken. A cancelled picker sends nothing even with a tick, and neither does OK with no
    // tick and no current row.
    const Case cases[] = {
        {{"zhangwei", "wangqiang", "chenfang"},
         nullptr,
         true,
         {{"username=zhangwei", "warehouse_id=301"},
          {"username=wangqiang", "warehouse_id=301"},
          {"username=chenfang", "warehouse_id=301"}}},
        {{}, "lina", true, {{"username=lina", "warehouse_id=301"}}},
        {{"chenfang"}, nullptr, false, {}},
        {{}, nullptr, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sent.size());
        // The cases share one request log, so each starts from the count so far: the first two
        // raise it from 0 to 1 and then to 2, and the last two must leave it at 2.
        const size_t before = fake.CallsTo("/api/addWarehouseUser").size();
        ScriptPicker(test.ticked, test.current, test.ok);
        dialog->OnCommandId(0, kCmdAdd);
        if (test.sent.empty()) {
            // Pending work is finished first; a count taken at once could miss a request still on
            // its way.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/addWarehouseUser").size(), before);
            continue;
        }
        ASSERT_TRUE(AwaitPost("/api/addWarehouseUser", before + 1));
        EXPECT_EQ(ItemsSentTo("/api/addWarehouseUser"), test.sent);
    }
    // The service's new rows reach the grid.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 6; }, 5000));
}

TEST_F(WarehouseStaffTest, WithoutAStoredWarehouseNothingIsListedOrAdded)
{
    GrantAll();
    // Counted before the dialog opens, because opening is what would send the listing.
    const size_t listed = fake.CallsTo("/api/queryWarehouseUser").size();
    auto dialog = OpenStaff("");
    ASSERT_TRUE(dialog);
    dialog->OnCommandId(0, kCmdAdd);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryWarehouseUser").size(), listed);
    EXPECT_TRUE(fake.CallsTo("/api/addWarehouseUser").empty());
}

TEST_F(WarehouseStaffTest, DeleteTakesTheFirstPlaceWithoutTheAddRight)
{
    wms.Grant("warehouse_user_delete");
    auto dialog = OpenStaff("301");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->FindItemById(kCmdAdd), nullptr);
    const CControlItem* remove = dialog->FindItemById(kCmdDelete);
    ASSERT_NE(remove, nullptr);
    // With no add button made, delete starts at the left margin and leaves no gap.
    EXPECT_EQ(remove->name_rc.left, dialog->m_buttonMargin[0]);
    // 添加 without its right opens no picker: a picker shown now would be cancelled.
    platform::test::PushModalAnswer(IDCANCEL);
    dialog->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    // The picker lists accounts from the service, so the absence of an account query shows that it
    // was never opened.
    EXPECT_TRUE(fake.CallsTo("/api/queryAccount").empty());
}
