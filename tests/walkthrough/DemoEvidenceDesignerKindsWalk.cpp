// 单据设计 for the sample account: the chooser offers the waybill's own kinds (托运单, 专线标签,
// 专线信封, 回单), and each opens on the stand-in's template in use of that kind.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace demo_evidence_designer_kinds_walk
{

struct DesignKindCase {
    const char* button; // the chooser's button
    const char* type;   // the kind the designer asks the stand-in for
    const char* inUse;  // the template in use, as the template box shows it
    const char* templateId;
    const char* onCanvas; // a text of that template's layout
};

// The sample templates of the stand-in (tests/support/fixtures/api_queryBillTemp.json).
constexpr DesignKindCase kWaybillKinds[] = {
    {"托运单", "s_order_temp", "标准托运单(应用)", "605", "运单号:"},
    {"专线标签", "s_order_label", "货物标签(应用)", "602", "件号:"},
    {"专线信封", "s_order_envelope", "信封(应用)", "603", "收件人:"},
    {"回单", "s_order_receipt", "回单(应用)", "604", "杭州顺远物流有限公司 回单"},
};

// Test names and failures name the kind.
void PrintTo(const DesignKindCase& kind, std::ostream* out)
{
    *out << kind.type;
}

class DesignKindWalk : public ::testing::TestWithParam<DesignKindCase>
{
};

// Shows: 单据设计 offers each waybill kind in its chooser and opens on that kind's template in use
TEST_P(DesignKindWalk, IsOfferedByTheChooserAndOpensOnItsTemplateInUse)
{
    const DesignKindCase& kind = GetParam();
    // The layouts are wide; the wider screen shows each one's title on the canvas.
    Walkthrough walk(1600, 900);
    walk.Run([&kind](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "单据设计");
        // The chooser draws its caption in its own band.
        const HWND chooser = w.Root(w.Expect("选择单据类型").window);
        for (const DesignKindCase& offered : kWaybillKinds)
            w.Expect(offered.button, chooser);
        w.SavePng(chooser, std::string("designer-kinds-") + kind.type);
        w.MarkCalls();
        w.Click(kind.button, chooser);
        const FakeCall list = w.ExpectCall("/api/queryBillTempVersion");
        EXPECT_NE(list.json.find(std::string(R"("type":")") + kind.type + "\""), std::string::npos)
            << list.json;
        const HWND page = w.Root(w.Expect(kind.inUse).window);
        const FakeCall record = w.ExpectCall("/api/queryBillTemp");
        EXPECT_NE(record.json.find(std::string(R"("id":")") + kind.templateId + "\""), std::string::npos)
            << record.json;
        w.Expect(kind.onCanvas, page);
        w.SavePng(page, std::string("designer-kind-") + kind.type);
    });
}

INSTANTIATE_TEST_SUITE_P(DemoEvidenceDesignerKindsWalk, DesignKindWalk, ::testing::ValuesIn(kWaybillKinds),
                         [](const ::testing::TestParamInfo<DesignKindCase>& info) {
                             return std::string(info.param.type);
                         });

} // namespace demo_evidence_designer_kinds_walk
