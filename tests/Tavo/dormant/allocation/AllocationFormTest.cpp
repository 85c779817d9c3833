// The allocation order form, reached by class name: its field widths by the date option, its
// title from the department, the row buttons by the order's state, and its picture.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/allocation/RZWMSAllocationDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Opens the allocation form over the host window and checks what it derives from its width, the
// date option, the department title and the order's state. The environment class answers the
// form's questions from two plain members, which a test sets before it opens the form. Open()
// makes the dialog by class name, gives it its state field and list name, and only then creates
// the window, so the layout and buttons read afterwards are those of a fully configured form.
class AllocationEnvironment : public StatementEnvironment
{
  public:
    bool IsWmsInOutDateHasTime() const override { return dateWithTime; }
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    bool dateWithTime = false;
    WmsEditorOptions options;
};

class AllocationFormTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        // The environment is a member of the fixture, so the pointer stays valid for the whole
        // test body. It is installed after the base SetUp, and before any form is made.
        InstallDialogEnvironment(&allocation);
        allocation.client = &client;
        allocation.options.formTitle = "杭州分公司";
        RegisterDormantCreators();
        if (!theTableContainer.FindUITable("ui_table_wms_order"))
            theTableContainer.LoadDefinitions();
    }
    std::unique_ptr<CRZWMSAllocationDlg> Open(int width, const char* state = "")
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = width;
        args.height = 700;
        args.SetField("wms_order_state", state);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSAllocationDlg", args);
        auto* dialog = dynamic_cast<CRZWMSAllocationDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        // The EXPECT above records a failure but does not stop, and ASSERT cannot be used in a
        // function that returns a value. On this path the dialog stays with made, which deletes
        // it.
        if (!dialog)
            return nullptr;
        (void)made.release();
        // The base pointer has given the object up, so this is its single owner.
        std::unique_ptr<CRZWMSAllocationDlg> owned(dialog);
        owned->m_stateField = "wms_order_state";
        owned->m_mainListName = "WMS_ORDER_ALLC_GOODS_LIST";
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    AllocationEnvironment allocation;
};

TEST_F(AllocationFormTest, FieldWidthsFollowTheDialogWidthAndTheDateOption)
{
    struct Case {
        int width;
        bool dateWithTime;
        int plain;
        int wide;
    };
    // With the time shown, the date field is 60 wider than a plain one (162 against 102), and the
    // plain fields are 12 narrower than the 114 they get without it.
    const Case cases[] = {{1000, true, 102, 162}, {1000, false, 114, 114}, {1200, false, 120, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.dateWithTime ? " with time" : ""));
        allocation.dateWithTime = c.dateWithTime;
        auto dialog = Open(c.width);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->fieldWidth, c.plain);
        EXPECT_EQ(dialog->wideFieldWidth, c.wide);
        const CControlItem* making = dialog->FindItemIn(dialog->m_tableName.str().c_str(), "making_time");
        ASSERT_NE(making, nullptr);
        EXPECT_EQ(making->value_rc.Width(), c.wide);
        dialog->DestroyWindow();
    }
}

TEST_F(AllocationFormTest, TheTitleNamesTheDepartmentAndClosedOrdersHideTheRowButtons)
{
    struct Case {
        const char* state;
        bool rowButtons;
    };
    for (const Case& c : {Case{"waiting", true}, Case{"done", false}, Case{"verified", false}}) {
        SCOPED_TRACE(c.state);
        auto dialog = Open(1200, c.state);
        ASSERT_TRUE(dialog);
        const CControlItem* title = dialog->FindItem("wms_out_order_title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, "杭州分公司【调拨单】");
        for (const int id : {1557, 1449}) {
            const CControlItem* button = dialog->FindItemById(id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->visible != 0, c.rowButtons) << id;
        }
        const CControlItem* notice = dialog->FindItem("notice_info");
        const int m = dialog->m_buttonMargin[0];
        // Two shown buttons put the notice 2 * 74 = 148 right of the margin. Hidden ones leave no
        // gap, and it starts at the margin itself.
        EXPECT_EQ(notice->name_rc.left, c.rowButtons ? m + 2 * 74 : m);
        if (c.rowButtons) {
            const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
            if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
                (void)shot.SavePng((std::string(folder) + "/wms_allocation_form.png").c_str());
            EXPECT_EQ(shot.width, 1200);
        }
        dialog->DestroyWindow();
    }
}

} // namespace
