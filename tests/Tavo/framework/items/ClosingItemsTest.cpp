// Items of whole-document closing and verification built from one row, and the filter combos
// of the query bars.

#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Flattens the direct children into name=value strings in child order, so one vector comparison
// checks names, values and order together. The item is dereferenced at once, so a caller must rule
// out null first, as the close test does.
std::vector<std::string> Fields(const CAPPParamItem* item)
{
    std::vector<std::string> fields;
    for (const auto& child : item->children)
        fields.push_back(child->name + "=" + child->value);
    return fields;
}

TEST(ClosingItemsTest, CloseItemsCarryTheRemarkAndAPositiveDepartment)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    struct Case {
        const char* name;
        const char* closed;
        const char* department;
        bool reopen;
        // A null result is compared as an empty vector, so a row that must be skipped needs no
        // separate null check.
        std::vector<std::string> expected; // empty: skipped
    };
    const Case cases[] = {
        {"close with an empty remark", "0", "12", false, {"id=5", "closed_remark=", "department_id=12"}},
        {"close skips a closed row", "1", "12", false, {}},
        {"reopen has no remark", "1", "12", true, {"id=5", "department_id=12"}},
        {"reopen skips an open row", "0", "12", true, {}},
        {"a department of 0 stays out", "0", "0", false, {"id=5", "closed_remark="}},
        {"an empty department stays out", "0", "", false, {"id=5", "closed_remark="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRZTable record;
        record.SetValue("id", "5");
        record.SetValue("is_closed", c.closed);
        record.SetValue("department_id", c.department);
        CAPPParamItem items;
        // The remark passed is empty in each case: closing still writes a closed_remark child with
        // no text, while reopening writes no such child.
        const CAPPParamItem* item = dialog.AddCloseItem(&items, record, c.reopen, "");
        EXPECT_EQ(item ? Fields(item) : std::vector<std::string>{}, c.expected);
    }
}

TEST(ClosingItemsTest, VerifyItemsFollowTheFlagAndReconciledIsExact)
{
    // The empty string and "11" are here because a test for non-empty text or for a leading 1
    // would let them pass as set.
    for (const char* flag : {"1", "0", "", "11"}) {
        CRZTable record;
        record.SetValue("id", "7");
        record.SetValue("is_verified", flag);
        record.SetValue("is_reconciled", flag);
        CAPPParamItem items;
        const bool verified = std::string(flag) == "1";
        // One row gives an item for just one of the two directions: with "0" the true call returns
        // null and the false call returns an item.
        EXPECT_EQ(CMyDialog::AddVerifyItem(&items, record, true) != nullptr, verified) << flag;
        EXPECT_EQ(CMyDialog::AddVerifyItem(&items, record, false) != nullptr, !verified) << flag;
        EXPECT_EQ(CMyDialog::IsReconciled(record), verified) << flag;
    }
}

TEST(ClosingItemsTest, FilterCombosStartAtAllWithTheirOptionsInOrder)
{
    struct Case {
        void (*fill)(CControlItem*);
        std::vector<std::string> options; // code:text
    };
    const Case cases[] = {
        {&CMyDialog::FillClosedFilterCombo, {"2:全部", "1:结清", "0:未结"}},
        {&CMyDialog::FillReconciledFilterCombo, {"2:全部", "0:未对", "1:已对"}},
        {&CMyDialog::FillVerifiedFilterCombo, {"2:全部", "0:未核", "1:已核"}},
    };
    for (const Case& c : cases) {
        CControlItem combo;
        combo.type = "combo";
        combo.db_type = "bool";
        c.fill(&combo);
        // If the second fill appended, the combo would hold six options and the comparison below
        // would fail.
        c.fill(&combo); // filled again, not appended
        std::vector<std::string> options;
        for (const CControlItem* option : combo.GetChildren())
            options.push_back(option->name.str() + ":" + option->displayname.str());
        EXPECT_EQ(options, c.options);
        // The preselected code 2 lies outside the flag values 0 and 1, which leaves both of those
        // free as real filters.
        EXPECT_EQ(combo.value, "2");
    }
}

} // namespace
