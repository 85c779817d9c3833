// Splitting a waybill for a transfer order: the stock query, the proportional arithmetic of the
// three quantities (pieces rounded half up to whole pieces, weight and volume to four decimals
// without needless zeros), a type kept from an earlier split, the red caption of the driving
// total, and the results, which carry no quantities for "not".
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/tms/waybills/RZSplitShippingOrderDlg.h"

namespace
{

// The table that holds the loaded stock totals; the editors and the type combo are found on the
// dialog itself.
constexpr const char* kSplitTable = CRZSplitShippingOrderDlg::kTable;

class WaybillSplitDialog : public WaybillOpsTest
{
  protected:
    // The service's stock of the waybill: 10 pieces, 25.5 kg, 1.2 m3, split before as given.
    void ServeStock(const char* splitType)
    {
        // Copied into a string that the handler captures by value, because the handler runs later,
        // when the dialog asks, and should not depend on the caller's pointer.
        const std::string type = splitType;
        fake.ServePath("/api/queryRZSOrderInventory", [type](const CAPPParamItem& params) {
            return std::string(R"({"code":"0","items":[{"id":")") + params.GetChildValue("id") +
                   R"(","department_id":"12","number":"HZ2612150026","goods_name":"fans","dest_station":"NJ",)"
                   R"("piece":"10","weight":"25.5","volume":"1.2","split_type":")" +
                   type + R"("}],"offset":"0","rows":"1","total":"1"})";
        });
    }
    // The stock must be served and the record filled before Create, which leads to the query. The
    // function returns once the piece total shows 10, so tests start with the stock loaded. EXPECT
    // is used because ASSERT macros cannot stand in a function that returns a value.
    std::unique_ptr<CRZSplitShippingOrderDlg> OpenSplit(const char* splitType = "not",
                                                        const char* transportType = "")
    {
        ServeStock(splitType);
        auto dialog = std::make_unique<CRZSplitShippingOrderDlg>(&host);
        dialog->SetDialogSize(320, 500);
        dialog->m_record.SetValue("id", "64006");
        dialog->m_record.SetValue("department_id", "12");
        dialog->m_record.SetValue("transport_type", transportType);
        EXPECT_TRUE(dialog->Create(CRZSplitShippingOrderDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Value(*dialog, "piece") == "10"; }, 30000));
        return dialog;
    }
    static std::string Value(CRZSplitShippingOrderDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItem(name);
        if (item == nullptr)
            item = dialog.FindItemIn(kSplitTable, name);
        return item != nullptr ? item->GetValue().str() : "<none>";
    }
    // Tests bit 0x4 of the item's state. A name that is not found also reads as not enabled.
    static bool IsEnabled(CRZSplitShippingOrderDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItem(name);
        return item != nullptr && (item->state & 0x4) != 0;
    }
    // Setting the value is followed by the change notice for the combo's id, which is what makes
    // the dialog react to the new type.
    static void Choose(CRZSplitShippingOrderDlg& dialog, const char* type)
    {
        CControlItem* combo = dialog.FindItem("SPLIT_TYPE");
        combo->SetValue(type);
        dialog.OnItemChanged(0, combo->id);
    }
    // Typing is reported through OnItemModified, not through OnItemChanged as a choice in the
    // combo is.
    static void Type(CRZSplitShippingOrderDlg& dialog, const char* editor, const char* text)
    {
        CControlItem* item = dialog.FindItem(editor);
        item->SetValue(text);
        dialog.OnItemModified(0, item->id);
    }
};

struct SplitCase {
    const char* name;
    const char* type;
    const char* editor;
    const char* typed;
    const char* piece;
    const char* weight;
    const char* volume;
};

class SplitArithmetic : public WaybillSplitDialog, public ::testing::WithParamInterface<SplitCase>
{
};

} // namespace

TEST_P(SplitArithmetic, TheOtherQuantitiesFollowInProportion)
{
    const SplitCase& c = GetParam();
    auto dialog = OpenSplit();
    // The type has to be chosen first: it decides which editor drives the others, and typing in
    // one that does not drive computes nothing.
    Choose(*dialog, c.type);
    Type(*dialog, c.editor, c.typed);
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), c.piece);
    EXPECT_EQ(Value(*dialog, "SPLIT_WEIGHT"), c.weight);
    EXPECT_EQ(Value(*dialog, "SPLIT_VOLUME"), c.volume);
}

INSTANTIATE_TEST_SUITE_P(
    Quantities, SplitArithmetic,
    ::testing::Values(SplitCase{"ThreeOfTenPieces", "piece", "SPLIT_PIECE", "3", "3", "7.65", "0.36"},
                      SplitCase{"EightKilograms", "weight", "SPLIT_WEIGHT", "8", "3", "8", "0.3765"},
                      // A quarter of 10 pieces is 2.5 and rounds up; 0.24 of them is 2.4 and rounds down.
                      SplitCase{"QuarterRoundsUp", "weight", "SPLIT_WEIGHT", "6.375", "3", "6.375", "0.3"},
                      SplitCase{"BelowHalfRoundsDown", "weight", "SPLIT_WEIGHT", "6.12", "2", "6.12",
                                "0.288"},
                      SplitCase{"ByVolume", "volume", "SPLIT_VOLUME", "0.7", "6", "14.875", "0.7"},
                      // More than the stock is not clamped here; the opener checks it.
                      SplitCase{"AboveTheStock", "piece", "SPLIT_PIECE", "12", "12", "30.6", "1.44"}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(WaybillSplitDialog, ChoosingATypeFillsTheWholeStockAndEditingAFollowerComputesNothing)
{
    auto dialog = OpenSplit();
    // At first nothing is split: the editors are closed.
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "not");
    for (const char* editor : {"SPLIT_PIECE", "SPLIT_WEIGHT", "SPLIT_VOLUME"})
        EXPECT_FALSE(IsEnabled(*dialog, editor)) << editor;
    Choose(*dialog, "piece");
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "10");
    EXPECT_EQ(Value(*dialog, "SPLIT_WEIGHT"), "25.5");
    EXPECT_EQ(Value(*dialog, "SPLIT_VOLUME"), "1.2");
    for (const char* editor : {"SPLIT_PIECE", "SPLIT_WEIGHT", "SPLIT_VOLUME"})
        EXPECT_TRUE(IsEnabled(*dialog, editor)) << editor;
    // The driving total's caption is red, and the red moves with the type.
    EXPECT_EQ(static_cast<COLORREF>(dialog->FindItemIn(kSplitTable, "piece")->text_color), RGB(255, 0, 0));
    // Weight only follows while the type is piece. If it drove, 5 of 25.5 kg would turn the pieces
    // into 2, so the unchanged 10 shows that nothing was computed.
    Type(*dialog, "SPLIT_WEIGHT", "5");
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "10");
    Choose(*dialog, "volume");
    EXPECT_EQ(static_cast<COLORREF>(dialog->FindItemIn(kSplitTable, "volume")->text_color), RGB(255, 0, 0));
    EXPECT_NE(static_cast<COLORREF>(dialog->FindItemIn(kSplitTable, "piece")->text_color), RGB(255, 0, 0));
    EXPECT_TRUE(dialog->FindItem("SPLIT_TYPE")->modified != 0);
}

TEST_F(WaybillSplitDialog, NoSplitReturnsNoQuantitiesWhateverTheEditorsShow)
{
    auto dialog = OpenSplit();
    Choose(*dialog, "piece");
    // Puts real split values in the editors first, so that the empty results below cannot come
    // from editors that were empty anyway.
    Type(*dialog, "SPLIT_PIECE", "3");
    Choose(*dialog, "not");
    // The shown values stay, closed.
    EXPECT_EQ(Value(*dialog, "SPLIT_PIECE"), "3");
    EXPECT_FALSE(IsEnabled(*dialog, "SPLIT_PIECE"));
    // 1911 is the dialog's OK, which fills the m_split members and the record that the opener
    // reads.
    dialog->OnCommandId(0, 1911);
    EXPECT_EQ(dialog->m_splitType.str(), "not");
    EXPECT_EQ(dialog->m_splitPiece.str(), "");
    EXPECT_EQ(dialog->m_splitWeight.str(), "");
    EXPECT_EQ(dialog->m_splitVolume.str(), "");
    EXPECT_EQ(dialog->m_record.GetValue("SPLIT_PIECE").str(), "");
}

TEST_F(WaybillSplitDialog, OkReturnsTheSplitOfAQuantityType)
{
    auto dialog = OpenSplit();
    Choose(*dialog, "piece");
    Type(*dialog, "SPLIT_PIECE", "4");
    EXPECT_TRUE(Shot(*dialog, "split_dialog.png"));
    dialog->OnCommandId(0, 1911);
    EXPECT_EQ(dialog->m_splitType.str(), "piece");
    EXPECT_EQ(dialog->m_splitPiece.str(), "4");
    // 4 of 10 pieces is 0.4 of the stock: 0.4 of 25.5 kg is 10.2 and 0.4 of 1.2 m3 is 0.48, both
    // without trailing zeros.
    EXPECT_EQ(dialog->m_splitWeight.str(), "10.2");
    EXPECT_EQ(dialog->m_splitVolume.str(), "0.48");
    EXPECT_EQ(dialog->m_record.GetValue("SPLIT_WEIGHT").str(), "10.2");
}

TEST_F(WaybillSplitDialog, AWaybillSplitBeforeKeepsItsTypeAndTheQueryNamesTheStockKind)
{
    auto dialog = OpenSplit("weight", "transfer_2");
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "weight");
    // The type is locked but its editor stays open: the quantity of a further split may change,
    // its kind may not.
    EXPECT_FALSE(IsEnabled(*dialog, "SPLIT_TYPE"));
    EXPECT_TRUE(IsEnabled(*dialog, "SPLIT_WEIGHT"));
    const auto calls = fake.CallsTo("/api/queryRZSOrderInventory");
    ASSERT_EQ(calls.size(), 1u);
    const std::string& json = calls[0].json;
    // In this order: department, waybill, the fee part and the transfer stock.
    const size_t department = json.find("\"department_id\"");
    const size_t id = json.find("\"id\"");
    const size_t kind = json.find("\"rz_query_type\"");
    const size_t wms = json.find("\"wms\"");
    EXPECT_LT(department, id);
    EXPECT_LT(id, kind);
    EXPECT_LT(kind, wms);
    // A wms key that is not there gives npos, the largest size_t, and would pass the comparison
    // above, so it is checked apart. The other three need no such check, as npos on the left side
    // of a comparison fails it.
    EXPECT_NE(wms, std::string::npos);
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "rz_query_type"), "fee");
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "wms"), "transfer_2");
}

TEST_F(WaybillSplitDialog, AFailedStockQueryLeavesNothingToSplit)
{
    fake.FailPath("/api/queryRZSOrderInventory", FakeFault::ServiceError);
    // Built by hand because OpenSplit serves a good stock and waits for 10 pieces, which do not
    // come here.
    auto dialog = std::make_unique<CRZSplitShippingOrderDlg>(&host);
    dialog->m_record.SetValue("id", "64006");
    ASSERT_TRUE(dialog->Create(CRZSplitShippingOrderDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryRZSOrderInventory").empty(); }, 30000));
    // The wait above ends when the request is logged. The failed answer still has to be handled
    // before the empty state means anything.
    Settle();
    EXPECT_EQ(Value(*dialog, "SPLIT_TYPE"), "not");
    EXPECT_EQ(Value(*dialog, "piece"), "");
    EXPECT_FALSE(IsEnabled(*dialog, "SPLIT_PIECE"));
}
