// The designer's 使用默认 for the purchase and sales notes: each kind comes as a whole tree that
// nothing else owns or points into, so the designer may keep and delete it after the passing
// editor is gone.

#include "tests/Tavo/framework/dialog/DesignTreeChecks.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using PssDefaultLayoutsTest = PssPageTest;

} // namespace

TEST_F(PssDefaultLayoutsTest, EachOrderNoteKindBuildsAWholeTreeThatTheCallerOwns)
{
    const char* kinds[] = {"pss_p_order", "pss_receiving_order", "pss_s_order", "pss_delivery_order"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_GT(root->GetChildCount(), 0);
        ExpectDesignTreeDetached(*root, kind);
    }
}
