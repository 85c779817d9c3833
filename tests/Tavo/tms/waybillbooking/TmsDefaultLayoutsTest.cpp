// The designer's 使用默认 for the waybill, transfer-order, transport and list-print kinds: each
// registered builder hands over a whole tree that nothing else owns or points into, so the
// designer may keep and delete it.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsDefaultLayouts.h"
#include "tests/Tavo/tms/waybillperiphery/WaybillPeripheryHarness.h"

#include <memory>
#include <string>

namespace
{

class TmsDefaultLayoutsTest : public WaybillPeripheryTest
{
};

// Every item below the root has its parent link and no dialog or window behind it.
void ExpectDetached(const CControlItem& item, const std::string& path)
{
    EXPECT_EQ(item.owner, nullptr) << path;
    EXPECT_EQ(item.window, nullptr) << path;
    for (const CControlItem* child : item.GetChildren()) {
        EXPECT_EQ(child->parent, &item) << path << "/" << child->name.GetString();
        ExpectDetached(*child, path + "/" + child->name.GetString());
    }
}

} // namespace

TEST_F(TmsDefaultLayoutsTest, EachKindBuildsAWholeTreeThatTheCallerOwns)
{
    RegisterTmsDefaultLayouts();
    struct Case {
        const char* kind;
        bool screenForm;
    };
    const Case cases[] = {
        {"s_order_ui", true},     {"s_order_temp", false},        {"transfer_order", false},
        {"transport", false},     {"receipt_list", false},        {"transfer_order_list", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        EXPECT_EQ((root->fmt & 0x2000000) != 0, c.screenForm);
        ExpectDetached(*root, c.kind);
    }
    for (const Case& c : cases)
        RegisterDesignFormBuilder(c.kind, {});
}
