// The designer's 使用默认 for the dispatch forms: the screen form and the print canvas each come
// as a whole tree that nothing else owns or points into, so the designer may keep and delete it.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using FleetDefaultLayoutsTest = TmsListPageTest;

void ExpectFleetTreeDetached(const CControlItem& item, const std::string& path)
{
    EXPECT_EQ(item.owner, nullptr) << path;
    EXPECT_EQ(item.window, nullptr) << path;
    for (const CControlItem* child : item.GetChildren()) {
        EXPECT_EQ(child->parent, &item) << path << "/" << child->name.GetString();
        ExpectFleetTreeDetached(*child, path + "/" + child->name.GetString());
    }
}

} // namespace

TEST_F(FleetDefaultLayoutsTest, BothDispatchKindsBuildWholeTreesThatTheCallerOwns)
{
    RegisterFleetCreators();
    const struct {
        const char* kind;
        bool screenForm;
    } cases[] = {{"dispatch_ui", true}, {"dispatch_print", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        ExpectFleetTreeDetached(*root, c.kind);
        std::unique_ptr<CControlItem> again(BuildDesignForm(c.kind));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetChildCount(), root->GetChildCount());
    }
    for (const auto& c : cases)
        RegisterDesignFormBuilder(c.kind, {});
}
