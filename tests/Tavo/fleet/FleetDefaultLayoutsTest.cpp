// The designer's 使用默认 for the dispatch forms: the screen form and the print canvas each come
// as a whole tree that nothing else owns or points into, so the designer may keep and delete it.

#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/Tavo/framework/dialog/DesignTreeChecks.h"

#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using FleetDefaultLayoutsTest = TmsListPageTest;

} // namespace

TEST_F(FleetDefaultLayoutsTest, BothDispatchKindsBuildWholeTreesThatTheCallerOwns)
{
    RegisterFleetCreators();
    const char* kinds[] = {"dispatch_ui", "dispatch_print"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        ExpectDesignTreeDetached(*root, kind);
        std::unique_ptr<CControlItem> again(BuildDesignForm(kind));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetChildCount(), root->GetChildCount());
    }
    for (const char* kind : kinds)
        RegisterDesignFormBuilder(kind, {});
}
