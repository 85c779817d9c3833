// The two rate forms share their price grid and field marks: each lists its own levels, marks
// its own required fields and sets its price grid at its own place under its own rows.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/rates/RZWMSRateDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using WmsRateFormsTest = WmsFeeTest;

TEST_F(WmsRateFormsTest, EachFormListsMarksAndPlacesItsOwnFields)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CWmsRateFormDlg>()> make;
        const char* levels;
        std::vector<const char*> required;
        std::vector<const char*> plain; // red on the other form only
        int stepsBelowTop;              // how far below the first row the start steps stand
    };
    const Case cases[] = {
        {"older form",
         [&] { return std::make_unique<CRZWMSRateOldDlg>(&host); },
         "wt",
         {"customer_name", "t", "f_type", "c_type", "q_type"},
         {"order_descr", "fee_code", "s_cond"},
         108},
        {"newer form",
         [&] { return std::make_unique<CRZWMSRateDlg>(&host); },
         "t",
         {"customer_name", "t", "order_descr", "fee_code", "s_cond"},
         {"f_type", "c_type", "q_type"},
         144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CWmsRateFormDlg> form = c.make();
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 1000;
        args.height = 640;
        args.SetField("customer_id", "3001");
        args.SetField("customer_name", "HD");
        ApplyDialogOpenArgs(*form, args);
        ASSERT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        const auto field = [&](const char* name) { return form->FindItemIn("WMS_RATE", name); };

        ASSERT_NE(field("t"), nullptr);
        EXPECT_EQ(field("t")->table_type_item_value, c.levels);
        for (const char* name : c.required) {
            ASSERT_NE(field(name), nullptr) << name;
            EXPECT_EQ(field(name)->value_color, RGB(255, 0, 0)) << name;
        }
        for (const char* name : c.plain) {
            if (const CControlItem* item = field(name)) {
                EXPECT_NE(item->value_color, RGB(255, 0, 0)) << name;
            }
        }
        // The start steps under the form's own rows; the ranges, the box and the storage rows
        // under them.
        const int steps = field("s_value1")->value_rc.top;
        EXPECT_EQ(steps - field("customer_name")->value_rc.top, c.stepsBelowTop);
        EXPECT_EQ(field("range1")->value_rc.top - steps, 72);
        EXPECT_EQ(field("range5")->value_rc.top - steps, 144);
        EXPECT_EQ(field("price8")->value_rc.top - steps, 180);
        EXPECT_EQ(field("box_type")->value_rc.top - steps, 216);
        EXPECT_EQ(field("location")->value_rc.top - steps, 252);
        form->DestroyWindow();
    }
}

} // namespace
