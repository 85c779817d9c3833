// 选择扫码枪 against the stand-in: the scanner guns in its pick-only drop-down, the chosen one
// handed back in the record after 确定, and an empty choice when none was made.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/pickers/RZSelectScannerDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ScannerPickerTest : public TmsListPageTest
{
};

TEST_F(ScannerPickerTest, TheChosenScannerComesBackInTheRecord)
{
    // Each case chooses its entry by text; an empty text is no choice.
    const struct {
        const char* chosen;
        const char* handed;
    } cases[] = {{"SC-0571-11", "SC-0571-11"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        CRZSelectScannerDlg picker(&host);
        picker.SetDialogSize(400, 400);
        ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, &host));
        CControlItem* combo = picker.FindItem(CRZSelectScannerDlg::kCombo);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->fmt & 0x200, 0x200u);
        auto* box = static_cast<CMyComboBox*>(combo->window);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() == 3; }, 10000));
        combo->SetValue(c.chosen);
        platform::test::ProcessEvents();
        EXPECT_TRUE(picker.ValidateForm());
        EXPECT_EQ(std::string(picker.m_record.GetValue("scanner_name").str()), c.handed);
        for (const int id : {1911, 1905})
            EXPECT_NE(picker.FindItemById(id), nullptr) << id;
        picker.DestroyWindow();
    }
    EXPECT_EQ(fake.CallsTo("/api/queryScanner").size(), 2u);
}

} // namespace
