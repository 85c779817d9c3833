// The T-order layouts t4, t5, t6 and the default one: their sections where the dialog's width
// puts them, the carrier section of a new t4 order, the container of t5, and what hiding the
// fees takes away from the default layout.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/TOrderFormParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

class TOrderLayoutsTest : public TOrderPageTest
{
  protected:
    void HideFees() { env.Grant("tod_nom_fee"); }
    // A dialog without windows, sized 1200 x 800, for a new order or a stored one.
    static std::unique_ptr<CRZTMSTOrderDlg> Dialog(bool fresh)
    {
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(nullptr);
        dialog->SetDialogSize(1200, 800);
        dialog->m_editNew = fresh ? 1 : 0;
        return dialog;
    }
    static std::vector<std::string> Names(const CControlItem& parent)
    {
        std::vector<std::string> names;
        for (const CControlItem* child : parent.GetChildren())
            names.push_back(child->name.str());
        return names;
    }
};

TEST_F(TOrderLayoutsTest, T4CarrierEndsAboveThePrintOptionsAtEveryHeight)
{
    struct Case {
        int height;
        int grid;  // the goods grid's height on a new order
        bool room; // the carrier fits above the print options with a grid of two lines or more
    };
    const Case cases[] = {
        {600, 60, false}, {770, 86, true}, {800, 116, true}, {900, 130, true}, {1000, 130, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(nullptr);
        dialog->SetDialogSize(1100, c.height);
        dialog->m_editNew = 1;
        CControlItem* root = dialog->BuildLayoutT4();
        dialog->AddItem(root);
        dialog->BuildCommandBar();
        const CControlItem* grid = root->FindItemSz(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->value_rc.Height(), c.grid);
        int carrierBottom = 0;
        const CControlItem* transport = root->FindItemSz(CRZTMSTOrderDlg::kTransportTable);
        ASSERT_NE(transport, nullptr);
        const CControlItem* costs = transport->FindItemSz(CRZTMSTOrderDlg::kTransportOrderTable);
        ASSERT_NE(costs, nullptr);
        for (const CControlItem* section : {transport, costs})
            for (const CControlItem* field : section->GetChildren())
                carrierBottom = std::max<int>(carrierBottom, field->name_rc.bottom);
        // Whatever the height, the carrier's rows follow the grid.
        EXPECT_GT(carrierBottom, grid->value_rc.bottom);
        const CControlItem* options = dialog->FindItem("print_save_order");
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(carrierBottom <= options->name_rc.top, c.room)
            << carrierBottom << " / " << options->name_rc.top;
    }
}

TEST_F(TOrderLayoutsTest, T4OnANewOrderRecordsTheCarrierInItsOwnContainers)
{
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh);
        auto dialog = Dialog(fresh);
        CControlItem* root = dialog->BuildLayoutT4();
        dialog->AddItem(root);
        const auto rect = [&](const char* name) { return root->FindItemSz(name)->name_rc; };
        // y0 = 56: the customers 26 below it, the parties from 134, the goods from 264.
        EXPECT_EQ(rect("base_info_title"), CRect(30, 56, 1170, 82));
        EXPECT_EQ(rect("origin_station"), CRect(110, 56, 170, 78));
        EXPECT_EQ(rect("customer_name").top, 82);
        EXPECT_EQ(rect("contact_info_title").top, 108);
        EXPECT_EQ(rect("consignor_address").top, 212);
        const CControlItem* grid = root->FindItemSz(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        // A new order's grid gives up 14 px at this height so that the carrier ends above the
        // print options.
        EXPECT_EQ(grid->value_rc, CRect(30, 264, 1170, 264 + (fresh ? 116 : 156)));
        const int yL = grid->value_rc.bottom;
        EXPECT_EQ(rect("fee_info_title"), CRect(30, yL, 1170, yL + 26));
        // Seven fields a row from 10 px: captions 68, values (1200 - 496) / 7.
        EXPECT_EQ(rect("delivery_type"), CRect(10, yL + 26, 78, yL + 52));
        EXPECT_EQ(rect("currency").left, 10 + 68 + 100);
        EXPECT_EQ(rect("unloading_fee").top, yL + 52);
        EXPECT_EQ(rect("tax_amount").top, yL + 104);
        EXPECT_EQ(rect("remark_info_title"), CRect(10, yL + 130, 1190, yL + 156));
        EXPECT_EQ(root->FindItemSz("remark")->value_rc.Width(), 2 * ((1200 - 390) / 5) + 10);
        EXPECT_EQ(root->FindItemSz("order_number")->valuealign, 0x10000000u);
        EXPECT_EQ(root->FindItemSz("customer_name")->value_color, kPaletteRequiredCaption);
        EXPECT_EQ(root->FindItemSz("consignee_phone")->value_color, kPaletteRequiredCaption);
        EXPECT_EQ(root->FindItemSz("order_type")->type, "");
        EXPECT_GT(root->FindItemSz("total_fee")->GetChildCount(), 10);
        EXPECT_EQ(dialog->m_sideMargin, 10);

        CControlItem* transport = root->FindItemSz(CRZTMSTOrderDlg::kTransportTable);
        EXPECT_EQ(transport != nullptr, fresh);
        EXPECT_EQ(root->FindItemSz("carrier_info_title") != nullptr, fresh);
        if (!fresh) {
            EXPECT_EQ(root->FindItemSz("r_freight"), nullptr);
            continue;
        }
        EXPECT_EQ(rect("carrier_info_title").top, yL + 182);
        const std::vector<std::string> carrier = {"supplier_number",
                                                  "supplier",
                                                  "vehicle_number",
                                                  "vehicle_type",
                                                  "driver_name",
                                                  "driver_phone",
                                                  CRZTMSTOrderDlg::kTransportOrderTable};
        EXPECT_EQ(Names(*transport), carrier);
        const CControlItem* vehicle = transport->FindItemSz("vehicle_number");
        EXPECT_NE(vehicle->fmt & 0x1000000, 0u);
        EXPECT_EQ(vehicle->default_value, "vehicle_number|driver_name");
        EXPECT_EQ(vehicle->displayname.Right(1) == ":", false);
        EXPECT_EQ(transport->FindItemSz("supplier")->displayname.Right(1), ":");
        const CControlItem* costs = transport->FindItemSz(CRZTMSTOrderDlg::kTransportOrderTable);
        ASSERT_NE(costs, nullptr);
        EXPECT_EQ(costs->table_name, CRZTMSTOrderDlg::kTransportOrderTable);
        EXPECT_EQ(costs->GetChildCount(), 15);
        EXPECT_EQ(costs->FindItemSz("r_total_fee")->GetChildCount(), 6);
        EXPECT_EQ(costs->FindItemSz("r_rebate")->name_rc.top, yL + 182 + 104);
        // None of the carrier's fields is the order's own.
        for (const std::string& name : Names(*root))
            EXPECT_NE(name.rfind("r_", 0), 0u) << name;
    }
}

TEST_F(TOrderLayoutsTest, CurrencyStartsWithTheLastUsedOrYuan)
{
    for (const char* last : {"", "USD"}) {
        SCOPED_TRACE(last);
        ASSERT_TRUE(SetConfigValue("currency", last));
        for (const bool t5 : {false, true}) {
            auto dialog = Dialog(true);
            std::unique_ptr<CControlItem> root(t5 ? dialog->BuildLayoutT5() : dialog->BuildLayoutT4());
            EXPECT_EQ(root->FindItemSz("currency")->default_value, *last ? last : "CNY");
        }
    }
}

TEST_F(TOrderLayoutsTest, T5ShowsTheContainerInsteadOfGoodsLines)
{
    login->tOrderUi = "t5";
    auto dialog = Dialog(true);
    std::unique_ptr<CControlItem> root(dialog->BuildForm());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindItemSz(CRZTMSTOrderDlg::kGoodsList), nullptr);
    EXPECT_EQ(dialog->FindItemById(kCmdAddGoods), nullptr);
    EXPECT_EQ(root->FindItemSz("order_type")->value, "container");
    EXPECT_EQ(dialog->m_record.GetValue("order_type"), "container");
    const int L = dialog->FitLabelWidth(80);
    const auto rect = [&](const char* name) { return root->FindItemSz(name)->name_rc; };
    // y0 = 62, rows of 32.
    EXPECT_EQ(rect("base_info_title"), CRect(30, 62, 1170, 94));
    EXPECT_EQ(rect("customer_name").top, 94);
    EXPECT_EQ(rect("pickup_date").top, 126);
    EXPECT_EQ(rect("contact_info_title").top, 158);
    EXPECT_EQ(rect("consignee_address").top, 286);
    EXPECT_EQ(rect("cargo_info_title").top, 318);
    EXPECT_EQ(root->FindItemSz("cargo_info_title")->displayname, "货柜信息");
    EXPECT_EQ(rect("container_no").top, 350);
    EXPECT_EQ(rect("fee_info_title").top, 414);
    EXPECT_EQ(rect("rate_id"), CRect(10, 446, 10 + L - 10, 478));
    EXPECT_EQ(rect("damaged_fee").top, 510);
    EXPECT_EQ(rect("remark_info_title"), CRect(10, 542, 1190, 574));
    EXPECT_EQ(rect("salesman").top, 574);
    EXPECT_EQ(root->FindItemSz("order_number")->valuealign, 0x20000000u);
    const CControlItem* box = root->FindItemSz("box_type");
    std::vector<std::string> options;
    for (const CControlItem* option : box->GetChildren()) {
        EXPECT_EQ(option->name, option->displayname);
        options.push_back(option->name.str());
    }
    EXPECT_EQ(options, (std::vector<std::string>{"20GP", "40GP", "20HC", "40HC", "20HQ", "40HQ"}));
    EXPECT_EQ(dialog->m_sideMargin, 10);
}

TEST_F(TOrderLayoutsTest, T6EndsWithTheAmountAndTheRemark)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        if (hidden)
            HideFees();
        auto dialog = Dialog(false);
        std::unique_ptr<CControlItem> root(dialog->BuildLayoutT6());
        const auto rect = [&](const char* name) { return root->FindItemSz(name)->name_rc; };
        // The first row at 30 from x = 80; the parties from 92; the goods from 247.
        EXPECT_EQ(rect("customer_name"), CRect(80, 30, 160, 57));
        EXPECT_EQ(root->FindItemSz("order_number")->value_rc.right, 1170);
        EXPECT_EQ(rect("contact_info_title"), CRect(30, 61, 1170, 92));
        EXPECT_EQ(rect("customer_number").top, 60);
        EXPECT_EQ(rect("customer_number").left, 130);
        EXPECT_EQ(rect("consignor_name").top, 92);
        EXPECT_EQ(rect("consignor_address").top, 185);
        EXPECT_EQ(rect("cargo_info_title").top, 216);
        const CControlItem* grid = root->FindItemSz(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->value_rc, CRect(30, 247, 1170, 247 + (hidden ? 341 : 186)));
        const int yL = grid->value_rc.bottom;
        EXPECT_EQ(rect("total_amount").top, yL);
        EXPECT_EQ(rect("remark_info_title").top, yL + 46);
        EXPECT_EQ(rect("delivery_type").top, yL + 77);
        EXPECT_EQ(rect("remark").top, yL + 108);
        EXPECT_EQ(root->FindItemSz("delivery_type")->value, "delivery");
        // No stations and no fees; the customer is the only required field.
        for (const char* absent : {"origin_station", "dest_station", "fee_info_title", "base_info_title"})
            EXPECT_EQ(root->FindItemSz(absent), nullptr) << absent;
        for (const CControlItem* child : root->GetChildren())
            EXPECT_EQ(child->value_color == kPaletteRequiredCaption, child->name == "customer_name")
                << child->name.str();
        // Its goods commands stand on the goods title's row; the side margin stays.
        const CControlItem* add = dialog->FindItemById(kCmdAddGoods);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->name_rc, CRect(230, 220, 300, 242));
        EXPECT_NE(dialog->FindItemById(kCmdDeleteRow), nullptr);
        EXPECT_EQ(dialog->m_sideMargin, 30);
    }
}

TEST_F(TOrderLayoutsTest, DefaultLayoutDropsItsFeesWhenTheyAreHidden)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        if (hidden)
            HideFees();
        auto dialog = Dialog(true);
        std::unique_ptr<CControlItem> root(dialog->BuildLayoutDefault());
        const auto find = [&](const char* name) { return root->FindItemSz(name); };
        EXPECT_NE(find("origin_station"), nullptr);
        EXPECT_EQ(find("origin_station")->name_rc.left, 130);
        EXPECT_EQ(find("dest_station")->table_descr_item_name, "name");
        const CControlItem* grid = find(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->value_rc.Height(), hidden ? 341 : 186);
        const int yL = grid->value_rc.bottom;
        EXPECT_EQ(find("fee_info_title") != nullptr, !hidden);
        EXPECT_EQ(find("total_amount") != nullptr, !hidden);
        EXPECT_EQ(find("freight") != nullptr, !hidden);
        const int yR = hidden ? yL : yL + 108;
        EXPECT_EQ(find("remark_info_title")->name_rc.top, yR);
        EXPECT_EQ(find("spec_request")->name_rc.top, yR + 31);
        EXPECT_EQ(find("remark")->name_rc.top, hidden ? yR + 62 : yR + 31);
        if (!hidden) {
            EXPECT_EQ(find("total_amount")->name_rc, CRect(130, yL - 2, 210, yL + 29));
            EXPECT_EQ(find("total_fee")->value_color, kPaletteMutedCaption);
            EXPECT_EQ(find("price_type")->name_rc.top, yL + 46);
            EXPECT_EQ(find("collection_fee")->name_rc.top, yL + 77);
            EXPECT_LE(find("remark")->value_rc.right, 1200 - 30 - 8);
        }
    }
}

TEST_F(TOrderLayoutsTest, EachSettingGetsItsLayout)
{
    struct Case {
        const char* ui;
        const char* marker; // an item of that layout
        const char* absent; // and one it lacks
    };
    const Case cases[] = {
        {"t4", "upstairs_fee", "other_fee"},    {"t5", "seal_no", CRZTMSTOrderDlg::kGoodsList},
        {"t6", "total_amount", "dest_station"}, {"t2", "other_fee", "upstairs_fee"},
        {"", "other_fee", "upstairs_fee"},      {"custom", "other_fee", "upstairs_fee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui);
        login->tOrderUi = c.ui;
        auto dialog = Dialog(true);
        std::unique_ptr<CControlItem> root(dialog->BuildForm());
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->FindItemSz(c.marker), nullptr);
        EXPECT_EQ(root->FindItemSz(c.absent), nullptr);
        EXPECT_NE(root->FindItemSz("weixin_qr_code"), nullptr);
    }
}

TEST_F(TOrderLayoutsTest, SavingANewT4OrderPutsTheCarrierAway)
{
    for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
        env.Grant(right);
    login->tOrderUi = "t4";
    auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
    dialog->m_editNew = 1;
    dialog->SetDialogSize(1200, 800);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    platform::test::ProcessEvents();
    CControlItem* transport = dialog->FindItem(CRZTMSTOrderDlg::kTransportTable);
    ASSERT_NE(transport, nullptr);
    CControlItem* vehicle = transport->FindItemSz("vehicle_number");
    CControlItem* costs = transport->FindItemSz(CRZTMSTOrderDlg::kTransportOrderTable);
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(costs, nullptr);
    EXPECT_EQ(vehicle->visible, 1);
    dialog->ShowCarrierSection(false);
    EXPECT_EQ(vehicle->visible, 0);
    EXPECT_EQ(dialog->FindItem("carrier_info_title")->visible, 0);
    EXPECT_EQ(costs->FindItemSz("r_freight")->visible, 0);
    // The order's own fields stay.
    EXPECT_EQ(dialog->FindItem("remark")->visible, 1);
    dialog->ShowCarrierSection(true);
    EXPECT_EQ(vehicle->visible, 1);
    EXPECT_EQ(costs->FindItemSz("r_total_fee")->visible, 1);
    dialog->DestroyWindow();
}

} // namespace
