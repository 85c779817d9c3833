// The paper code of a page size, the size of the monitor that shows a window, the main
// dialog's hidden caption buttons, and the base's small helpers: a menu at a point, the work
// area, value kinds from the registry, sums of form items, the grey button colours and taking a
// list's selected row away.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Wnd.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

namespace
{

// Width and height must match a listed pair exactly: 2101x2970 is a tenth of a millimetre off A4
// and gives 256, the code for a custom size. A4 and A3 are accepted both ways round, but Letter
// only upright, and 4318x2794 and 2794x4318 have separate codes, 4 and 3.
TEST(PaperSizeCodeTest, KnownSizesInTheirListedOrientationsOnly)
{
    struct Case {
        int width;
        int height;
        int code;
    };
    const Case cases[] = {
        {2100, 2970, 9},  {2970, 2100, 9},  {2159, 2794, 1},  {2794, 2159, 256}, {2970, 4200, 8},
        {4200, 2970, 8},  {4318, 2794, 4},  {2794, 4318, 3},  {1397, 2159, 6},   {2159, 1397, 256},
        {984, 2254, 19},  {1048, 2413, 20}, {2540, 3556, 16}, {2150, 2750, 15},  {2159, 3302, 14},
        {1820, 2570, 13}, {3540, 2500, 12}, {1480, 2100, 11}, {2101, 2970, 256}, {0, 0, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperSizeCode(c.width, c.height), c.code) << c.width << "x" << c.height;
}

class PrintHelpersTest : public DialogTestBase
{
};

TEST_F(PrintHelpersTest, MonitorSizeIsTheWholeMonitorOfTheWindow)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The window is moved to a known point so that the monitor looked up from that same point
    // below is the one showing it.
    dialog.MoveWindow(40, 30, 300, 200, TRUE);
    int width = 0;
    int height = 0;
    GetMonitorSize(dialog.m_hWnd, width, height);
    MONITORINFO info{};
    // GetMonitorInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{40, 30}, MONITOR_DEFAULTTONEAREST), &info));
    EXPECT_EQ(width, info.rcMonitor.right - info.rcMonitor.left);
    EXPECT_EQ(height, info.rcMonitor.bottom - info.rcMonitor.top);
    EXPECT_GT(width, 0);
    dialog.DestroyWindow();
}

TEST_F(PrintHelpersTest, CaptionButtonsAreHidden)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    // The flags and the style are set before Create, so the dialog is built with them.
    dialog.m_captionButtonFlags = 0xFFFF;
    dialog.m_captionStyle = 2;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.ShowWindow(SW_SHOW);
    int shown = 0;
    for (int id : {1904, 1919, 1918}) {
        CWnd* button = dialog.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        shown += button->IsWindowVisible() ? 1 : 0;
    }
    // The buttons must be seen first, or the hidden check below would pass for buttons that never
    // showed. IsWindowVisible also depends on the parent, which is why the dialog is shown before
    // counting.
    EXPECT_EQ(shown, 3);
    dialog.HideCaptionButtons();
    // Button 1920 is not among those counted above, but it has to exist here, as its window is
    // used without a check.
    for (int id : {1904, 1919, 1920, 1918})
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    dialog.DestroyWindow();
}

// A dialog with a record form of amounts, a grey-able button and a list of three records.
class CHelperDlg : public CMyDialog
{
  public:
    CHelperDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_tableName = "RZ_FEES";
        auto* form = new CControlItem;
        form->name = "RZ_FEES";
        form->type = "container";
        form->db_type = "table";
        // The amounts cover the cases of the sum: one decimal, three decimals that need rounding,
        // an empty field and a negative value below one.
        const char* fees[][2] = {
            {"freight", "120.5"}, {"delivery_fee", "30.126"}, {"pickup_fee", ""}, {"door_fee", "-0.6"}};
        for (const auto& fee : fees) {
            auto* field = new CControlItem;
            field->name = fee[0];
            field->type = "edit";
            field->value = fee[1];
            field->value_rc = CRect(0, 0, 80, 20);
            form->AddChild(field);
        }
        AddItem(form);
        list = new CControlItem;
        list->type = "list";
        list->name = "fees";
        list->value_rc = CRect(0, 40, 580, 300);
        auto* column = new CControlItem;
        column->name = "number";
        column->displayname = "number";
        column->type = "edit";
        list->AddChild(column);
        AddItem(list);
    }
    // Notes the test menu's commands, 33500 to 33599, and still passes every command to the base
    // so its own handling goes on.
    int OnCommandId(int code, int id) override
    {
        if (id >= 33500 && id < 33600) // the test menu's commands
            commands.push_back(id);
        return CMyDialog::OnCommandId(code, id);
    }
    CControlItem* list;
    std::vector<int> commands;
};

TEST_F(PrintHelpersTest, AMenuResourcesFirstPopupIsTrackedAtThePointForTheDialog)
{
    RegisterMenuResource(7401, {{MF_POPUP, 0, "行", {{MF_STRING, 33501, "复制", {}}}},
                                {MF_POPUP, 0, "其他", {{MF_STRING, 33502, "导出", {}}}}});
    CHelperDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The choice is queued beforehand because tracking a menu blocks until something is picked.
    // 33501 belongs to the first popup, so the command shows which of the two was opened.
    platform::test::PushMenuAnswer(33501);
    dialog.ShowMenuAt(100, 80, 7401);
    // The chosen command is delivered through the message queue, so events are processed before
    // the list is checked.
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.commands, std::vector<int>{33501});
    dialog.ShowMenuAt(100, 80, 7499); // no such menu: nothing is shown
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.commands.size(), 1u);
    dialog.DestroyWindow();
}

TEST_F(PrintHelpersTest, TheWorkAreaIsTheDesktopsWorkArea)
{
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(WorkAreaSize(), CSize(work.right - work.left, work.bottom - work.top));
    EXPECT_GT(WorkAreaSize().cx, 0);
}

TEST_F(PrintHelpersTest, FieldsWithoutAKindTakeTheirColumnsKindFromTheRegistry)
{
    // The registry is shared by the whole process and may already be loaded by another test, so it
    // is filled only if the table is missing.
    if (theTableContainer.FindTable("RZ_SHIPPING_ORDER") == nullptr)
        theTableContainer.LoadDefinitions();
    const CControlItem* table = theTableContainer.FindTable("RZ_SHIPPING_ORDER");
    ASSERT_NE(table, nullptr);
    const std::string feeKind = table->FindItemSz("total_fee")->db_type.str();
    const std::string pieceKind = table->FindItemSz("piece")->db_type.str();
    // An empty kind in the registry would make the comparison below pass even if nothing had been
    // filled in; likewise the piece column must not happen to use "remark_kind".
    ASSERT_FALSE(feeKind.empty());
    ASSERT_NE(pieceKind, "remark_kind");
    CAPPParamItem record;
    record.name = "RZ_SHIPPING_ORDER";
    record.AddChild("total_fee", "12");
    record.AddChild("piece", "3")->type = "remark_kind"; // a kind of its own stays
    record.AddChild("no_such_column", "x");
    // The record's name selects the table and each child's name the column. Kinds that are already
    // set stay, and an unknown column or an unregistered table leaves the kind empty.
    FillValueTypes(&record);
    EXPECT_EQ(record.FindChild("total_fee")->type, feeKind);
    EXPECT_EQ(record.FindChild("piece")->type, "remark_kind");
    EXPECT_EQ(record.FindChild("no_such_column")->type, "");
    CAPPParamItem other;
    other.name = "RZ_NOT_REGISTERED";
    other.AddChild("total_fee", "1");
    FillValueTypes(&other);
    EXPECT_EQ(other.FindChild("total_fee")->type, "");
}

TEST_F(PrintHelpersTest, TheSumOfTheNamedFormItemsHasTwoDecimals)
{
    CHelperDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    struct Case {
        std::vector<const char*> parts;
        const char* sum;
    };
    // 120.5 + 30.126 is 150.626, shown as 150.63. Empty fields and names not on the form add
    // nothing, -0.6 keeps its sign although its whole part is 0, and no parts at all give "0.00".
    const Case cases[] = {
        {{"freight", "delivery_fee"}, "150.63"},
        {{"freight", "pickup_fee", "missing"}, "120.50"},
        {{"door_fee"}, "-0.60"},
        {{}, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        CControlItem target;
        target.name = "total_fee";
        // The target's children serve as the list of names to add up; the amounts themselves are
        // read from the dialog's form.
        for (const char* part : c.parts)
            target.AddItem(part, part, nullptr, "money", "edit", 0);
        dialog.SumItemsInto(&target);
        EXPECT_EQ(target.value, c.sum);
    }
    // Amounts whose sum would wrap leave the target as it was.
    dialog.FindFormItem("freight")->SetValue("92233720368547758.07");
    // In hundredths, 92233720368547758.07 is 9223372036854775807, the largest signed 64-bit value,
    // so adding the delivery fee cannot fit. The target keeps "8" exactly, without even being
    // reformatted to "8.00".
    CControlItem target;
    target.value = "8";
    target.AddItem("freight", "freight", nullptr, "money", "edit", 0);
    target.AddItem("delivery_fee", "delivery_fee", nullptr, "money", "edit", 0);
    dialog.SumItemsInto(&target);
    EXPECT_EQ(target.value, "8");
    dialog.DestroyWindow();
}

TEST_F(PrintHelpersTest, GreyButtonColoursGoInTheOrderOfTheButtonsColours)
{
    CHelperDlg dialog;
    CControlItem* button = dialog.AddButtonItem("button", "保存", 1901, 10, 320, 80, 30);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The button's window exists only after Create, so the scheme is applied after it.
    auto* face = dynamic_cast<CMyButton*>(button->window);
    ASSERT_NE(face, nullptr);
    dialog.SetButtonGreyScheme(1901);
    dialog.SetButtonGreyScheme(4242); // no such item: nothing happens
    EXPECT_EQ(face->m_backColor, RGB(213, 214, 214));
    // The nine entries form three groups, index 0, 1 to 5 and 6 to 8, so colours written to the
    // wrong group are noticed. The text is white in all nine.
    const COLORREF faces[] = {RGB(73, 126, 180),  RGB(16, 82, 149),   RGB(16, 82, 149),
                              RGB(16, 82, 149),   RGB(16, 82, 149),   RGB(16, 82, 149),
                              RGB(179, 168, 150), RGB(179, 168, 150), RGB(179, 168, 150)};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(face->m_faceColors[i], faces[i]) << i;
        EXPECT_EQ(face->m_textColors[i], RGB(255, 255, 255)) << i;
    }
    dialog.DestroyWindow();
}

TEST_F(PrintHelpersTest, TheSelectedListRowLeavesTheGridAndTheRecords)
{
    CHelperDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The container holds the records behind the list. Fetching it up front lets the end of the
    // test compare it with the grid, as a removed row must disappear from both.
    CRZTableContainer* container = dialog.GetOrAddTableContainer(*dialog.list);
    ASSERT_NE(container, nullptr);
    for (const char* number : {"A1", "A2", "A3"}) {
        auto* record = new CRZTable;
        record->SetValue("number", number);
        (void)dialog.AddRecordToList(record, dialog.list, -1);
    }
    auto* grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 3);
    dialog.RemoveSelectedListRow(dialog.list); // nothing selected: nothing goes
    EXPECT_EQ(grid->GetItemCount(), 3);
    (void)grid->SetCurSel(1);
    // Row 1, counted from 0, is A2, so A1 and A3 must remain in their order.
    dialog.RemoveSelectedListRow(dialog.list);
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(container->Records().size(), 2u);
    std::vector<std::string> left;
    // GetItemData takes a row id and not a position, so each position is first turned into its id;
    // after a removal the two need not agree.
    for (int i = 0; i < grid->GetItemCount(); ++i)
        left.emplace_back(grid->GetItemData(grid->GetRowId(i))->GetValue("number").str());
    EXPECT_EQ(left, (std::vector<std::string>{"A1", "A3"}));
    dialog.DestroyWindow();
}

} // namespace
