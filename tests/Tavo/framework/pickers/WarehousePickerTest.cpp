// The warehouse picker on real item windows over a session with three warehouses: the shown
// warehouse is the current one and is taken by OK as it stands; a pick fills the record at
// once; without warehouses OK warns and the picker stays open. The bare message-entry frame
// opens and closes.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/FrameworkPickerCreators.h"
#include "Tavo/framework/pickers/SelectSMSEntryDlg.h"
#include "Tavo/framework/pickers/SelectWarehouseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::test;

namespace
{

// Stands in for the session: it hands out the warehouse list and the current warehouse. The
// fixture owns it and installs it by address, so a test can change the list before it opens a
// dialog.
class WarehouseEnvironment : public TestEnvironment
{
  public:
    CAPPParamItem* GetWarehouseList() const override
    {
        // Once the list has been cleared the answer is null, not an empty list. The test without
        // warehouses takes this path.
        return warehouses.children.empty() ? nullptr : &warehouses;
    }
    // The current id is that of the second row SetUp adds, so a picker that merely showed its
    // first row, "301", would fail.
    CString GetCurrentWarehouseId() const override { return "302"; }
    CString GetCurrentWarehouseName() const override { return "义乌国际商贸仓"; }
    // Mutable because the const getter above hands out a non-const pointer to it.
    mutable CAPPParamItem warehouses;
};

class WarehousePickerTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        itemWindows.Install();
        for (const auto& [id, name] :
             {std::pair{"301", Utf8(u8"萧山一号仓")}, std::pair{"302", Utf8(u8"义乌国际商贸仓")},
              std::pair{"303", Utf8(u8"宁波北仑仓")}}) {
            CAPPParamItem* item = warehouses.warehouses.AddObject("item");
            item->AddChild("id", id);
            item->AddChild("name", name);
        }
        // The address of a fixture member is passed, so dialogs must be closed before the fixture
        // goes away.
        InstallDialogEnvironment(&warehouses);
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        RegisterFrameworkPickerCreators();
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        ClearModalScript();
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }
    static CMyComboBox& Combo(CMyDialog& dlg)
    {
        // Neither the item nor the type of its window is checked: this works only on a dialog
        // whose "name" item exists and is a combo box.
        return *static_cast<CMyComboBox*>(dlg.FindItem("name")->window);
    }
    DialogOpenArgs Args()
    {
        DialogOpenArgs args;
        args.owner = &owner;
        args.width = 320;
        args.height = 240;
        return args;
    }

    WarehouseEnvironment warehouses;
    ItemWindowsScope itemWindows;
    CWnd owner;
};

TEST_F(WarehousePickerTest, TheShownOrPickedWarehouseIsHandedBack)
{
    struct Case {
        const char* name;
        // A zero-based row of the combo box: 2 is the third warehouse, "303".
        int pick; // -1: leave the current one
        const char* id;
        const char* warehouse; // UTF-8, as records hold it
    };
    const Case cases[] = {
        {"as shown", -1, "302", Utf8(u8"义乌国际商贸仓")},
        {"picked", 2, "303", Utf8(u8"宁波北仑仓")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string beforeOk;
        // Queued before the dialog opens, because OpenDialogModal returns only after the dialog
        // has ended; the action then works it from inside.
        PushModalAction([&](HWND dialog) {
            auto& dlg = *static_cast<CMyDialog*>(CWnd::FromHandle(dialog));
            CMyComboBox& box = Combo(dlg);
            ASSERT_EQ(box.GetCount(), 3);
            EXPECT_EQ(std::string(box.GetItemCode(box.GetCurSel())), "302");
            if (c.pick >= 0) {
                box.SetCurSel(c.pick, TRUE);
                // Lets pending messages be handled, so the record is read after the selection
                // change has been worked off.
                ProcessEvents();
                // The pick is in the record before OK.
                beforeOk = dlg.m_record.GetValue("warehouse_id").str();
            }
            // Command 1911 is the OK path: the modal call below returns IDOK after it.
            dlg.OnCommandId(0, 1911);
        });
        CRZTable chosen;
        ASSERT_EQ(OpenDialogModal("CSelectWarehouseDlg", Args(), &chosen), IDOK);
        EXPECT_EQ(chosen.GetValue("warehouse_id").str(), std::string(c.id));
        EXPECT_EQ(chosen.GetValue("warehouse_name").str(), std::string(c.warehouse));
        if (c.pick >= 0) {
            EXPECT_EQ(beforeOk, c.id);
        }
    }
}

TEST_F(WarehousePickerTest, WithoutAWarehouseOkWarnsAndStaysOpen)
{
    // Only the list is emptied; the environment still names "302" as the current warehouse, and OK
    // must be refused all the same.
    warehouses.warehouses.Clear();
    std::string warning;
    bool stayedOpen = false;
    PushModalAction([&](HWND dialog) {
        auto& dlg = *static_cast<CMyDialog*>(CWnd::FromHandle(dialog));
        // Queued inside the outer action and before the command, since the warning box opens while
        // OnCommandId is still running.
        PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dlg.OnCommandId(0, 1911);
        // Read after the warning is gone and before command 1905 closes the picker with IDCANCEL.
        // Without that second command the modal call would not return.
        stayedOpen = dlg.IsWindowVisible() != FALSE;
        dlg.OnCommandId(0, 1905);
    });
    CRZTable chosen;
    EXPECT_EQ(OpenDialogModal("CSelectWarehouseDlg", Args(), &chosen), IDCANCEL);
    EXPECT_EQ(warning, "请选择一个仓库！");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(chosen.GetValue("warehouse_id").str(), "");
}

TEST_F(WarehousePickerTest, TheMessageEntryFrameOpensEmptyAndCloses)
{
    ASSERT_TRUE(HasDialogCreator("CSelectSMSEntryDlg"));
    // A start value other than the expected 0, so the last check also proves that the action ran.
    size_t items = 99;
    PushModalAction([&](HWND dialog) {
        auto& dlg = *static_cast<CMyDialog*>(CWnd::FromHandle(dialog));
        items = dlg.GetItems().size();
        dlg.OnCommandId(0, 1905);
    });
    DialogOpenArgs args = Args();
    EXPECT_EQ(OpenDialogModal("CSelectSMSEntryDlg", args), IDCANCEL);
    EXPECT_EQ(items, 0u);
}

} // namespace
