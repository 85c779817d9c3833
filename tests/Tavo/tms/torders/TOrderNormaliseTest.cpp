// What every T-order form gets after it is chosen: a department's designed form carrying the
// fields the normalisation touches, opened by a company and by a customer account, new and
// stored, shows the lookups, kinds, defaults and goods captions the dialog relies on.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Stores a department form whose fields are deliberately plain, opens the order dialog on it, and
// checks how each field was changed. SetUp fills the login with the names, contact and units that
// should turn up as defaults and captions, then saves the form. A test may change the account
// type, and only then opens a dialog with a new or stored record and reads its fields. Login
// department, stored form and record all carry department 7, and that has to stay so for the form
// to belong to the order.
class TOrderNormaliseTest : public TOrderPageTest
{
  protected:
    // The base fixture is set up first because login, env and the host used here belong to it.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
            env.Grant(right);
        login->departmentId = "7";
        login->employeeName = "陈晓";
        login->customerName = "宁波海润电器有限公司";
        login->customerContact = "刘伟";
        login->customerPhone = "13957400001";
        login->unitOfWeight = "kg";
        login->unitOfVolume = "m3";
        CAPPParamItem constants;
        for (const auto& [type, code, descr] :
             {std::tuple{"weight", "kg", u8"千克"}, std::tuple{"weight", "t", u8"吨"},
              std::tuple{"volume", "m3", u8"立方米"}}) {
            // Codes of one type share a group: kg creates "weight", t then finds it and joins it,
            // and m3 creates "volume". Adding an array each time would split the weights into two
            // groups.
            CAPPParamItem* group = constants.FindChild(type);
            if (group == nullptr)
                group = constants.AddArray(type);
            CAPPParamItem* constant = group->AddObject("item");
            // The code is what orders and the login store (kg, t, m3); descr is the text expected
            // inside the column captions.
            constant->AddChild("code", code);
            constant->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
        (void)login->StoreConstants(&constants, false);
        StoreForm();
    }
    // The department's form: the fields the normalisation names, in kinds a designer might
    // leave them, and a goods grid with its measures.
    static void StoreForm()
    {
        CControlItem root;
        root.name = "RZ_T_ORDER";
        root.type = "note";
        root.value_rc = CRect(0, 0, 1000, 640);
        // The running top edge, shared by the add lambda through its reference capture. Each field
        // is 28 high and starts where the last one ended: 40, 68, 96 and so on.
        int y = 40;
        const auto add = [&](CControlItem& parent, const char* name, const char* type, const char* def = "") {
            auto* item = new CControlItem;
            item->name = name;
            item->type = type;
            item->db_type = "string";
            item->displayname = name;
            item->default_value = def;
            item->name_rc = CRect(30, y, 110, y + 28);
            item->value_rc = CRect(110, y, 330, y + 28);
            y += 28;
            parent.AddChild(item);
            return item;
        };
        for (const char* name :
             {"customer_name", "consignor_name", "consignor_contact", "consignor_phone", "consignee_name",
              "consignee_contact", "origin_station", "dest_station", "salesman", "consignor_siger",
              "carrier_siger", "receipt_type", "order_numbers"})
            add(root, name, "edit");
        // This default and the one on transport_type are there to be acted on: the tests expect
        // them cleared on a new order, while a read-only delivery type keeps its own.
        add(root, "delivery_type", "combo", "自提");
        add(root, "transport_type", "edit", "整车");
        CControlItem* payment = add(root, "prepay_payment_type", "edit");
        // A choice left in by the designer; the coded-fields test expects it gone once the
        // constants supply the list.
        payment->AddItem("cash", "现金", nullptr, nullptr, nullptr, 0);
        CControlItem* grid = add(root, CRZTMSTOrderDlg::kGoodsList, "list");
        // Replaces the one-line value area set by add with one large enough for a grid.
        grid->value_rc = CRect(30, 460, 970, 600);
        // The columns have no captions and are all strings, so the captions, number types and
        // lengths seen later must come from the normalisation.
        for (const char* name : {"goods_name", "piece", "weight", "volume"}) {
            auto* column = new CControlItem;
            column->name = name;
            column->db_type = "string";
            column->value_rc = CRect(0, 0, 90, 28);
            grid->AddChild(column);
        }
        CAPPParamItem row;
        row.AddChild("id", "7702");
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", "t_order_ui");
        row.AddChild("name", reinterpret_cast<const char*>(u8"订单录入(本部门)"));
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        // The whole form travels as XML text inside the template row, so root must be complete
        // before this line.
        row.AddChild("content", root.WriteXml().str());
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // A new order is marked by m_editNew, a stored one also by the id its case supplies. The
    // case's values are written after the department, so a case could override it. Everything is
    // set before Create, which builds the form from it.
    std::unique_ptr<CRZTMSTOrderDlg> Open(bool fresh,
                                          const std::vector<std::pair<const char*, const char*>>& record)
    {
        login->tOrderUi = "custom";
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        dialog->m_editNew = fresh ? 1 : 0;
        dialog->m_record.SetValue("department_id", "7");
        for (const auto& [name, value] : record)
            dialog->m_record.SetValue(name, value);
        dialog->SetDialogSize(1200, 800);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Handles the messages queued during creation before a test looks at the fields.
        platform::test::ProcessEvents();
        return dialog;
    }
    // For a missing field this records a failure and returns a blank item, so the test goes on
    // without following a null pointer. The blank is shared by all calls and stays blank only as
    // long as tests just read from it.
    static CControlItem& FieldOf(CRZTMSTOrderDlg& dialog, const char* name)
    {
        static CControlItem missing;
        CControlItem* item = dialog.Field(name);
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? *item : missing;
    }
};

TEST_F(TOrderNormaliseTest, ACompanyAccountChoosesItsPartiesAndSignsAsTheCarrier)
{
    auto dialog = Open(true, {});
    CControlItem& consignor = FieldOf(*dialog, "consignor_name");
    EXPECT_EQ(consignor.type, "combo");
    // Flags are checked bit by bit, so other bits in the same word may change without failing the
    // test.
    EXPECT_NE(consignor.fmt & 0x10000000, 0u);
    EXPECT_NE(consignor.fmt2 & 0x800000, 0u);
    EXPECT_EQ(consignor.table_descr_item_name, "consignor_name");
    EXPECT_NE(dialog->FindTableContainer("consignor_name"), nullptr);
    EXPECT_EQ(consignor.default_value, "");
    // The employee signs for the company, so the name goes to the carrier's side and the
    // consignor's signer stays empty. A customer account has it the other way round.
    EXPECT_EQ(FieldOf(*dialog, "carrier_siger").default_value, "陈晓");
    EXPECT_EQ(FieldOf(*dialog, "consignor_siger").default_value, "");
    // The stored form has no op_name field, so the dialog must have added it itself.
    EXPECT_EQ(FieldOf(*dialog, "op_name").default_value, "陈晓");
    CControlItem& consignee = FieldOf(*dialog, "consignee_name");
    EXPECT_EQ(consignee.type, "combo");
    EXPECT_EQ(consignee.table_descr_item_name, "consignee_name");
    EXPECT_NE(FieldOf(*dialog, "consignor_contact").fmt & 0x40000, 0u);
    EXPECT_EQ(FieldOf(*dialog, "consignor_phone").type, "combo");
    EXPECT_EQ(FieldOf(*dialog, "dest_station").table_name, "RZ_DEST_STATION");
    EXPECT_EQ(FieldOf(*dialog, "salesman").type, "combo");
    dialog->DestroyWindow();
}

TEST_F(TOrderNormaliseTest, ACustomerAccountEntersItsOwnOrdersAsTheConsignor)
{
    // The account kind is held both in the login and in the environment, and both have to agree
    // before the dialog is opened.
    login->accountType = "custom";
    env.userType = "custom";
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh);
        auto dialog = Open(fresh, fresh ? std::vector<std::pair<const char*, const char*>>{}
                                        : std::vector<std::pair<const char*, const char*>>{{"id", "88101"}});
        CControlItem& consignor = FieldOf(*dialog, "consignor_name");
        EXPECT_EQ(consignor.type, "edit");
        // On an edit, 0x200 is the read-only flag: customers cannot enter another consignor.
        EXPECT_NE(consignor.fmt & 0x200, 0u);
        EXPECT_EQ(consignor.value_color, kPaletteRequiredCaption);
        // Its own name, contact and phone start a new order only.
        EXPECT_EQ(consignor.default_value, fresh ? "宁波海润电器有限公司" : "");
        EXPECT_EQ(FieldOf(*dialog, "consignor_contact").default_value, fresh ? "刘伟" : "");
        EXPECT_EQ(FieldOf(*dialog, "consignor_phone").default_value, fresh ? "13957400001" : "");
        // Unlike the name, contact and phone, the signer is filled for new and stored orders
        // alike.
        EXPECT_EQ(FieldOf(*dialog, "consignor_siger").default_value, "陈晓");
        EXPECT_EQ(FieldOf(*dialog, "carrier_siger").default_value, "");
        // A customer's form has no operator name of the company's.
        EXPECT_EQ(dialog->Field("op_name"), nullptr);
        dialog->DestroyWindow();
    }
}

// Three things must hold for the field to be fixed: the order is stored, the site is the
// destination, and the state is delivery or arrived. The last two cases each break one of them, by
// state and by site, and get the combo back.
TEST_F(TOrderNormaliseTest, DeliveryTypeStaysAsDeliveredOnlyAtTheDestination)
{
    struct Case {
        const char* name;
        bool fresh;
        std::vector<std::pair<const char*, const char*>> record;
        const char* kind;
        bool readOnly;
    };
    const Case cases[] = {
        {"new order", true, {}, "combo", false},
        {"stored at the destination, out for delivery",
         false,
         {{"id", "88101"}, {"site_type", "dest"}, {"tos", "delivery"}},
         "edit",
         true},
        {"stored at the destination, arrived",
         false,
         {{"id", "88101"}, {"site_type", "dest"}, {"tos", "arrived"}},
         "edit",
         true},
        {"stored at the destination, loaded",
         false,
         {{"id", "88101"}, {"site_type", "dest"}, {"tos", "loaded"}},
         "combo",
         false},
        {"stored at the origin, out for delivery",
         false,
         {{"id", "88101"}, {"site_type", "origin"}, {"tos", "delivery"}},
         "combo",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open(c.fresh, c.record);
        CControlItem& delivery = FieldOf(*dialog, "delivery_type");
        EXPECT_EQ(delivery.type, c.kind);
        // The lookup for delivery types is attached in both forms, so the read-only edit has it as
        // well.
        EXPECT_EQ(delivery.table_type_item_value, "delivery_type");
        EXPECT_NE(delivery.fmt & 0x2, 0u);
        // Pick only, or read-only where it stays as delivered.
        EXPECT_NE(delivery.fmt & 0x200, 0u);
        // The combo starts empty, one choice from a list with an empty entry; the edit keeps
        // what the designer gave it.
        EXPECT_EQ(delivery.default_value, c.readOnly ? "自提" : "");
        if (!c.readOnly) {
            // The mask covers bits 0x8 and 0x1: the first must be set and the second clear.
            EXPECT_EQ(delivery.fmt & 0x9, 0x8u);
        }
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderNormaliseTest, CodedFieldsGetTheirConstantsAndTheNumbersTheirButton)
{
    auto dialog = Open(true, {});
    CControlItem& transport = FieldOf(*dialog, "transport_type");
    // Not a combo: a plain field without a lookup.
    EXPECT_EQ(transport.fmt, 0x1000u);
    EXPECT_EQ(transport.table_name, "");
    EXPECT_EQ(transport.default_value, "");
    CControlItem& receipt = FieldOf(*dialog, "receipt_type");
    EXPECT_EQ(receipt.type, "combo");
    EXPECT_EQ(receipt.table_type_item_value, "receipt_type");
    // Of the masked bits 0x200, 0x8, 0x2 and 0x1, all but the last must be set.
    EXPECT_EQ(receipt.fmt & 0x20b, 0x20au);
    CControlItem& payment = FieldOf(*dialog, "prepay_payment_type");
    // The designer's cash entry must be gone, so that the choices come from the payment_type
    // constants alone.
    EXPECT_EQ(payment.GetChildCount(), 0);
    EXPECT_EQ(payment.table_type_item_value, "payment_type");
    EXPECT_EQ(payment.fmt & 0x1202, 0x1202u);
    CControlItem& numbers = FieldOf(*dialog, "order_numbers");
    EXPECT_NE(numbers.fmt & 0x4000000, 0u);
    // Makes room for the button inside the field: the text ends 74 before the right edge, the
    // button starts 72 before it and is 70 wide, which leaves a gap of 2 on either side.
    EXPECT_EQ(numbers.alt_value_rc.right, numbers.value_rc.right - 74);
    const CControlItem* update = dialog->FindItemById(1590);
    // ASSERT, since the following lines read through the pointer.
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->displayname, "更新单号");
    EXPECT_EQ(update->name_rc.left, numbers.value_rc.right - 72);
    EXPECT_EQ(update->name_rc.Width(), 70);
    // The bottom bar of a 1200 x 800 dialog.
    EXPECT_EQ(FieldOf(*dialog, "bottom_bar").name_rc, CRect(2, 721, 1198, 767));
    dialog->DestroyWindow();
}

TEST_F(TOrderNormaliseTest, GoodsMeasuresAreCaptionedInTheOrdersUnits)
{
    struct Case {
        const char* name;
        bool fresh;
        std::vector<std::pair<const char*, const char*>> record;
        const char* weight;
    };
    // The login's unit is kg. A new order ignores the t in its record and shows 千克, a stored order
    // keeps its own t and shows 吨, and a stored order without a unit falls back to the login's kg.
    const Case cases[] = {
        {"new order: the company's unit", true, {{"unit_of_weight", "t"}}, "重量(千克)"},
        {"stored order: its own unit", false, {{"id", "88101"}, {"unit_of_weight", "t"}}, "重量(吨)"},
        {"stored order without a unit: the company's", false, {{"id", "88101"}}, "重量(千克)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open(c.fresh, c.record);
        CControlItem* grid = dialog->Field(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        const CControlItem* weight = grid->FindItemSz("weight");
        const CControlItem* volume = grid->FindItemSz("volume");
        const CControlItem* piece = grid->FindItemSz("piece");
        ASSERT_TRUE(weight && volume && piece);
        EXPECT_EQ(weight->displayname, c.weight);
        EXPECT_EQ(volume->displayname, "体积(立方米)");
        EXPECT_EQ(piece->displayname, "件数");
        // Each column was stored as a string; measures become float, while the piece count becomes
        // a whole number.
        EXPECT_EQ(weight->db_type, "float");
        EXPECT_EQ(piece->db_type, "int");
        EXPECT_NE(weight->fmt & 0x10, 0u);
        // The form sets no length for this column, so 128 is supplied by the normalisation.
        EXPECT_EQ(grid->FindItemSz("goods_name")->length, 128);
        dialog->DestroyWindow();
    }
}

} // namespace
