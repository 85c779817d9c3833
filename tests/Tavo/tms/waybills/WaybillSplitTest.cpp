// The waybill split: quantities that follow the chosen method in proportion, the checks of OK
// with their messages, and the split part and remainder it hands back.

#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/tms/waybills/RZTMSSplitShippingOrderDlg.h"

#include <gtest/gtest.h>

namespace
{

// Drives the split dialog over a row the test owns and reads back two records: the dialog's own
// record as the part split off, and the caller's row as the remainder. Choose and Type set an item
// and then send the notification that makes the dialog recompute; a bare SetValue skips that step,
// and several tests use it to reach quantities the dialog would not work out itself. Confirm runs
// the validation, which writes both records when it passes. The dialog keeps the row's address, so
// each test declares the row before the dialog.
class WaybillSplitTest : public WaybillPageTest
{
  protected:
    // A split dialog over the row (10 pieces, 25.5 weight, 3 volume unless given).
    std::unique_ptr<CRZTMSSplitShippingOrderDlg> Open(CRZTable& row)
    {
        auto dialog = std::make_unique<CRZTMSSplitShippingOrderDlg>(&host);
        // Given before the window is created, because the opening state comes from this row: a
        // stored split_type of volume opens the dialog on volume.
        dialog->SetParentRecord(row);
        dialog->SetDialogSize(500, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The entries are added by hand, shown text first and code second. The tests set and
        // compare the codes, so these must match the ones the dialog stores in split_type.
        if (auto* box = dynamic_cast<CMyComboBox*>(dialog->FindItem("SPLIT_TYPE")->window)) {
            for (const auto& [text, code] : std::vector<std::pair<const char*, const char*>>{
                     {"不拆", "not"}, {"按件数", "piece"}, {"按重量", "weight"}, {"按体积", "volume"}})
                box->AddItem(text, code, "", FALSE);
            dialog->FindItem("SPLIT_TYPE")->RefreshControl();
        }
        return dialog;
    }
    // Quantities are stored as texts, so the tests compare exact spellings such as 10.2. An empty
    // splitType means a waybill not split before; a method code there ties the next split to that
    // method.
    static void SetRow(CRZTable& row, const char* piece, const char* weight, const char* volume,
                       const char* splitType = "")
    {
        row.SetValue("id", "61001");
        row.SetValue("number", "HZ2612170001");
        row.SetValue("piece", piece);
        row.SetValue("weight", weight);
        row.SetValue("volume", volume);
        row.SetValue("split_type", splitType);
    }
    static void Choose(CRZTMSSplitShippingOrderDlg& dialog, const char* method)
    {
        CControlItem* combo = dialog.FindItem("SPLIT_TYPE");
        combo->SetValue(method);
        // The handler receives just the item's id and must read the choice from the item, so the
        // value has to be set before this call.
        dialog.OnItemChanged(0, combo->id);
    }
    static void Type(CRZTMSSplitShippingOrderDlg& dialog, const char* item, const char* text)
    {
        CControlItem* edit = dialog.FindItem(item);
        edit->SetValue(text);
        dialog.OnItemModified(0, edit->id);
    }
    static std::string Value(CRZTMSSplitShippingOrderDlg& dialog, const char* item)
    {
        return dialog.FindItem(item)->GetValue().str();
    }
    // OK's checks: the warning they show, empty when they pass.
    static std::string Confirm(CRZTMSSplitShippingOrderDlg& dialog, BOOL& passed)
    {
        std::string warning;
        // Queued before the validation because the warning is modal: ValidateForm does not return
        // until this action has copied the text and ended the box.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        passed = dialog.ValidateForm();
        // When the checks pass no box opens and the action stays queued. It refers to the local
        // warning text, so it must be dropped before this method returns or a later modal box
        // would run it.
        if (passed)
            platform::test::ClearModalScript();
        return warning;
    }
};

// Taking 4 of 10 pieces is a ratio of 0.4, so weight is 25.5 x 0.4 = 10.2 and volume 3 x 0.4 =
// 1.2. The row is left with 6, 15.3 and 1.8.
TEST_F(WaybillSplitTest, PiecesCarryWeightAndVolumeInProportionAndLeaveTheRemainder)
{
    CRZTable row;
    SetRow(row, "10", "25.5", "3");
    auto dialog = Open(row);
    EXPECT_EQ(dialog->m_captionText, CString("拆单信息"));
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "not");
    Choose(*dialog, "piece");
    // Choosing a method starts from the whole stock, so the user lowers the quantity from there.
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "10");
    EXPECT_EQ(dialog->FindItem("SPLIT_TOTAL_WEIGHT")->displayname, CString("/25.5"));
    Type(*dialog, "SPLIT_PIECE", "4");
    EXPECT_EQ(Value(*dialog, "SPLIT_WEIGHT"), "10.2");
    EXPECT_EQ(Value(*dialog, "SPLIT_VOLUME"), "1.2");
    // Typing in another method's edit changes nothing else.
    Type(*dialog, "SPLIT_VOLUME", "1.2");
    EXPECT_EQ(Value(*dialog, "SPLIT_WEIGHT"), "10.2");

    BOOL passed = FALSE;
    EXPECT_EQ(Confirm(*dialog, passed), "");
    ASSERT_TRUE(passed);
    // A split that leaves something returns the caller's own row, already reduced in place, not a
    // copy.
    EXPECT_EQ(dialog->GetSourceRecord(), &row);
    const CRZTable& part = dialog->m_record;
    EXPECT_EQ(part.GetValue("piece"), CString("4"));
    EXPECT_EQ(part.GetValue("weight"), CString("10.2"));
    EXPECT_EQ(part.GetValue("volume"), CString("1.2"));
    EXPECT_EQ(part.GetValue("split_type"), CString("piece"));
    EXPECT_EQ(row.GetValue("piece"), CString("6"));
    EXPECT_EQ(row.GetValue("weight"), CString("15.3"));
    EXPECT_EQ(row.GetValue("volume"), CString("1.8"));
    // The remainder carries the method too, which binds a later split of it to the same one.
    EXPECT_EQ(row.GetValue("split_type"), CString("piece"));
    dialog->DestroyWindow();
}

TEST_F(WaybillSplitTest, TakingTheWholeWaybillLeavesNoRemainder)
{
    CRZTable row;
    SetRow(row, "10", "25.5", "3");
    auto dialog = Open(row);
    Choose(*dialog, "weight");
    Type(*dialog, "SPLIT_WEIGHT", "25.5");
    BOOL passed = FALSE;
    EXPECT_EQ(Confirm(*dialog, passed), "");
    ASSERT_TRUE(passed);
    // The null pointer is the sign that no remainder exists; the row's quantities cannot tell,
    // since they are not reduced to zero.
    EXPECT_EQ(dialog->GetSourceRecord(), nullptr);
    EXPECT_EQ(dialog->m_record.GetValue("piece"), CString("10"));
    EXPECT_EQ(dialog->m_record.GetValue("weight"), CString("25.5"));
    EXPECT_EQ(row.GetValue("piece"), CString("10")); // the row keeps its quantities
    dialog->DestroyWindow();
}

// At 30 weight for 10 pieces, 10 gives 3.33 pieces, kept as 3, and 10.5 gives exactly 3.5, which
// becomes 4.
TEST_F(WaybillSplitTest, ProportionalPiecesRoundHalfUpAndZerosStayEmpty)
{
    CRZTable row;
    SetRow(row, "10", "30", "3");
    auto dialog = Open(row);
    Choose(*dialog, "weight");
    Type(*dialog, "SPLIT_WEIGHT", "10");
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "3");
    Type(*dialog, "SPLIT_WEIGHT", "10.5");
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "4");
    Type(*dialog, "SPLIT_WEIGHT", "0");
    EXPECT_EQ(Value(*dialog, "SPLIT_VOLUME"), "");

    // All the weight with one piece kept: the remaining weight and volume are empty texts, the
    // remaining piece count a digit.
    Type(*dialog, "SPLIT_WEIGHT", "30");
    // Set without the notification, so weight and volume stay at the full 30 and 3 while one piece
    // is held back.
    dialog->FindItem("SPLIT_PIECE")->SetValue("9");
    BOOL passed = FALSE;
    EXPECT_EQ(Confirm(*dialog, passed), "");
    ASSERT_TRUE(passed);
    EXPECT_EQ(row.GetValue("piece"), CString("1"));
    EXPECT_EQ(row.GetValue("weight"), CString(""));
    EXPECT_EQ(row.GetValue("volume"), CString(""));
    dialog->DestroyWindow();

    CRZTable other;
    SetRow(other, "10", "25.5", "3");
    auto second = Open(other);
    Choose(*second, "piece");
    // Choosing by piece filled in all 10 pieces; lowering the weight alone leaves 25.5 - 20 = 5.5
    // with no piece to go with it.
    second->FindItem("SPLIT_WEIGHT")->SetValue("20");
    ASSERT_TRUE(second->ValidateForm());
    EXPECT_EQ(other.GetValue("piece"), CString("0"));
    EXPECT_EQ(other.GetValue("weight"), CString("5.5"));
    second->DestroyWindow();
}

TEST_F(WaybillSplitTest, AnEarlierSplitFixesTheMethod)
{
    CRZTable row;
    SetRow(row, "10", "25.5", "3", "volume");
    auto dialog = Open(row);
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "volume");
    EXPECT_EQ(dialog->FindItem("SPLIT_TYPE")->state & 0x4u, 0u);
    EXPECT_EQ(Value(*dialog, "SPLIT_VOLUME"), "3");
    // Forced past the disabled combo, another method is refused.
    dialog->FindItem("SPLIT_TYPE")->SetValue("weight");
    // Starts as TRUE so that the FALSE expected below can come from nothing but the validation.
    BOOL passed = TRUE;
    EXPECT_EQ(Confirm(*dialog, passed), "    拆单方式不能改变，请选择之前的拆单方式进行拆单!");
    EXPECT_FALSE(passed);
    EXPECT_EQ(row.GetValue("old_split_type"), CString("volume"));
    dialog->DestroyWindow();
}

TEST_F(WaybillSplitTest, ChecksRefuseWhatCannotBeLoaded)
{
    struct Case {
        const char* method;
        const char* piece;
        const char* weight;
        const char* volume;
        const char* message;
    };
    // The limits are inclusive: 25.51 is refused against 25.5, while the exact stock of 10, 25.5
    // and 3 passes. A zero is allowed as long as another quantity is above zero, as in the last
    // case.
    const Case cases[] = {
        {"", "4", "10", "1", "   请选择拆单方式后再拆单!"},
        {"not", "4", "10", "1", "   选择拆单方式错误!"},
        {"piece", "11", "10", "1", "    您输入的【件数】超出了库存量,请重新输入!"},
        {"piece", "4", "25.51", "1", "    您输入的【重量】超出了库存量,请重新输入!"},
        {"piece", "4", "10", "3.01", "    您输入的【体积】超出了库存量,请重新输入!"},
        // Nothing negative is loaded, and something must be.
        {"piece", "-2", "10", "1", "    您输入的【件数】不能小于0,请重新输入!"},
        {"weight", "4", "-0.5", "1", "    您输入的【重量】不能小于0,请重新输入!"},
        {"volume", "0", "0", "0", "    拆单的件数、重量和体积不能都为0,请重新输入!"},
        {"piece", "10", "25.5", "3", ""},
        {"volume", "0", "0", "0.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.piece + " " + c.weight + " " + c.volume);
        CRZTable row;
        SetRow(row, "10", "25.5", "3");
        auto dialog = Open(row);
        // The four values go in without notifications, or the proportional update would overwrite
        // the combination under test.
        dialog->FindItem("SPLIT_TYPE")->SetValue(c.method);
        dialog->FindItem("SPLIT_PIECE")->SetValue(c.piece);
        dialog->FindItem("SPLIT_WEIGHT")->SetValue(c.weight);
        dialog->FindItem("SPLIT_VOLUME")->SetValue(c.volume);
        BOOL passed = FALSE;
        EXPECT_EQ(Confirm(*dialog, passed), c.message);
        // An empty message in the table also stands for the expectation that the validation
        // passes.
        EXPECT_EQ(passed != FALSE, *c.message == '\0');
        if (*c.message != '\0') {
            EXPECT_EQ(row.GetValue("piece"), CString("10"));
        } // a refused split changes no quantity
        dialog->DestroyWindow();
    }
}

TEST_F(WaybillSplitTest, WeightsAreComparedAndKeptWithTheSessionDecimals)
{
    login->weightDecimal = 2;
    CRZTable row;
    SetRow(row, "10", "25.5", "3");
    auto dialog = Open(row);
    Choose(*dialog, "weight");
    dialog->FindItem("SPLIT_WEIGHT")->SetValue("1.235");
    ASSERT_TRUE(dialog->ValidateForm());
    EXPECT_EQ(dialog->m_record.GetValue("weight"), CString("1.24"));
    EXPECT_EQ(row.GetValue("weight"), CString("24.26"));
    dialog->DestroyWindow();
}

TEST_F(WaybillSplitTest, NoMethodGreysTheQuantitiesAndOk)
{
    CRZTable row;
    SetRow(row, "10", "25.5", "3");
    auto dialog = Open(row);
    // Bit 0x4 of an item's state is read as enabled. The quantities are judged by this bit, OK by
    // its real window.
    const auto enabled = [&](const char* name) { return (dialog->FindItem(name)->state & 0x4u) != 0; };
    CControlItem* ok = dialog->FindItemById(kCmdOk);
    ASSERT_NE(ok, nullptr);
    // The dialog opens on the method "not", so OK is grey before anything is chosen.
    EXPECT_FALSE(ok->window->IsWindowEnabled());
    Choose(*dialog, "volume");
    EXPECT_TRUE(enabled("SPLIT_VOLUME"));
    EXPECT_TRUE(ok->window->IsWindowEnabled());
    Choose(*dialog, "not");
    EXPECT_FALSE(enabled("SPLIT_PIECE"));
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "not");
    dialog->DestroyWindow();
}

} // namespace
