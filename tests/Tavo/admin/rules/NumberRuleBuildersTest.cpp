// The numbering builders of 单号规则: the cycle combo with its three choices and the current
// sequence beside it, and the fourteen format buttons, each built once however often it is laid.

#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

std::vector<std::pair<std::string, std::string>> Children(const CControlItem& item)
{
    std::vector<std::pair<std::string, std::string>> shown;
    for (const CControlItem* child : item.GetChildren())
        shown.emplace_back(child->name.str(), child->displayname.str());
    return shown;
}

} // namespace

TEST(NumberRuleBuildersTest, TheCycleComboOffersYearMonthAndDayBesideTheCurrentSequence)
{
    CControlItem section;
    section.name = "ORDER_NUMBER";
    for (const int y : {40, 80}) {
        CControlItem* group =
            CRZSetupBusinessRulesSubDlg::AddNumberTypeCombo(&section, "number_cycle", 10, y, 70, 60, 40);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->type, "group");
        ASSERT_EQ(section.GetChildren().size(), 1u);
        ASSERT_EQ(group->GetChildren().size(), 2u);
        const CControlItem* cycle = group->FindItemSz("number_type");
        ASSERT_NE(cycle, nullptr);
        EXPECT_EQ(cycle->type, "combo");
        EXPECT_EQ(cycle->fmt & 0x1202, 0x1202u);
        EXPECT_EQ(cycle->namealign, 0x20000000u);
        EXPECT_EQ(Children(*cycle), (std::vector<std::pair<std::string, std::string>>{
                                        {"10", "按年循环"}, {"11", "按月循环"}, {"12", "按天循环"}}));
        const CControlItem* seq = group->FindItemSz("seq");
        ASSERT_NE(seq, nullptr);
        EXPECT_EQ(seq->type, "edit");
        EXPECT_EQ(seq->db_type, "int");
        EXPECT_EQ(seq->displayname, "当前序号:");
        EXPECT_EQ(seq->value, "1");
        EXPECT_EQ(seq->length, 12);
        EXPECT_EQ(seq->fmt & 0x1000, 0x1000u);
        // Laid again, the same items move to the new row.
        EXPECT_EQ(cycle->value_rc.top, y);
        EXPECT_EQ(seq->value_rc.top, y);
        EXPECT_LE(cycle->value_rc.right, seq->name_rc.left);
    }
}

TEST(NumberRuleBuildersTest, TheFormatButtonsAreNamedByTheirPresetCodesInOrder)
{
    const std::vector<std::pair<std::string, std::string>> presets = {
        {"10", "按年循环: 序号递增"},
        {"1", "按年循环:7位序号"},
        {"4", "按年循环:年2位 + 序号5位"},
        {"20", "按年循环:字母 + 序号5位"},
        {"21", "按年循环:字母 + 序号7位"},
        {"22", "按年循环:字母 + 年2位 + 序号5位"},
        {"11", "按月循环: 序号递增"},
        {"5", "按月循环:年2位 + 月2位 + 序号4位"},
        {"23", "按月循环:字母 + 年2位 + 月2位 + 序号4位"},
        {"12", "按日循环: 序号递增"},
        {"6", "按日循环:年2位 + 月2位 + 日2位 + 序号2位"},
        {"7", "按日循环: 年2位 + 月2位 + 日2位 + 序号3位"},
        {"24", "按日循环:字母 + 年2位 + 月2位 + 日2位 + 序号2位"},
        {"25", "按日循环: 字母 + 年2位 + 月2位 + 日2位 + 序号3位"},
    };
    CControlItem panel;
    EXPECT_EQ(CRZSetupBusinessRulesSubDlg::AddNumberPresetButtons(&panel, 10, 100, 300, 30), 100 + 14 * 30);
    EXPECT_EQ(CRZSetupBusinessRulesSubDlg::AddNumberPresetButtons(&panel, 20, 0, 300, 30), 14 * 30);
    EXPECT_EQ(Children(panel), presets);
    int top = 0;
    for (const CControlItem* button : panel.GetChildren()) {
        EXPECT_EQ(button->type, "button");
        EXPECT_EQ(button->name_rc, CRect(20, top, 320, top + 30));
        top += 30;
    }
}
