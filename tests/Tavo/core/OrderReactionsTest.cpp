// What an entry form does when a value is picked: a table of picks through the reactions by item
// name, with the companion fields each fills and the lookups each sends; the carrier-contract and
// project lookups also against the fake service, whose replies refill their combos.

#include "Tavo/core/AppReplyTargets.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/OrderGoodsFixture.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <string>
#include <vector>

namespace
{

// Table-driven checks of what a pick does to an entry form. Each case builds its own form, selects
// a combo entry with an attached record and reports the change through OnItemChanged; the test
// then reads the form's values, the last lookup noted in the session and the pending info lookup.
// The tests after it cover the change lock, the modified flag, view against edit mode and items
// inside a group. The last fixture runs a real client on a fake service, where replies arrive
// later and the test must pump messages before it looks at a combo.
struct PickCase {
    // A label for the failure trace, not a key: 16 and 24 occur several times, with a different
    // selection or table each time.
    const char* row;
    const char* table;
    // The form's items with their starting values. A null kind becomes an edit; the kind "code" is
    // this table's own marker for a combo that also gets kFmtCoded.
    std::vector<FieldSpec> fields;
    const char* picked;
    Fields entry;         // the picked entry's record; its "code" is the entry's code
    // Counted from the entry Pick adds, so 1 selects the "second" entry, which carries no record.
    // Row 20 uses this.
    int index = 0;        // the entry to select (-1: none)
    Fields expected;      // form values afterwards ("~name" for a value of the record)
    const char* api = ""; // the lookup it sends, "" for none
    const char* tag = "";
    std::vector<std::string> params = {};
    // Compared even when empty: a row that leaves it out asserts that no history lookup is pending
    // after the pick.
    const char* infoItem = ""; // the history lookup it schedules
    const char* infoKey = "";
};

class OrderReactionsTest : public OrderGoodsTest
{
  protected:
    // One entry with its record in the combo, then the entry selected and the pick reported.
    void Pick(CGoodsFormDlg& form, const char* name, const Fields& entry, int index)
    {
        // The name must exist on the form, as the item is dereferenced at once. Items other than
        // combos skip the block below and merely report a change, so their value has to be set
        // beforehand, as with dr_rate in row 14.
        CControlItem* item = form.FindItem(name);
        if (item->type == "combo") {
            auto* record = new CRZTable;
            // Defaults for records that bring no "text" or "code" of their own; both are also kept
            // in the record as ordinary fields when given.
            CString text = "entry";
            CString code = "";
            for (const auto& [field, value] : entry) {
                record->SetValue(field, value);
                if (std::string(field) == "code")
                    code = value;
                if (std::string(field) == "text")
                    text = value;
            }
            // The record is put into the item's table container before the combo entry points at
            // it, so container and entry refer to the same object.
            form.GetOrAddTableContainer(*item)->AddTable(record);
            auto* box = static_cast<CMyComboBox*>(item->window);
            // The returned index is needed because a test may pick twice on one form; the combo
            // then still holds the earlier entries and the new one is not at 0.
            const int added = box->AddItem(text, code, "", FALSE);
            // The item data links the entry to its record. The "second" entry gets none, which
            // makes it a pick without a record.
            box->SetItemData(added, record);
            box->AddItem("second", "second", "", FALSE);
            // With added at 0, index 0 selects the new entry and 1 selects "second". A negative
            // index is passed as plain -1 rather than added + index, which would hit an older
            // entry on a combo filled before.
            box->SetCurSel(index < 0 ? -1 : added + index, FALSE);
        }
        // The handler is called directly with the item's id, so the reaction has run by the time
        // Pick returns and callers can check the form straight away.
        form.OnItemChanged(31, item->id);
    }
    // Flattens the top level of a request's JSON into "name=value" strings, for example
    // "strict=1". The parse result is not looked at; text that gives no children gives an empty
    // list, and the caller's search for its params then fails.
    static std::vector<std::string> ParamsOf(const std::string& json)
    {
        std::vector<std::string> out;
        CAPPParamItem params;
        (void)ParseJsonText(&params, json.c_str(), 0);
        for (const auto& child : params.children)
            out.push_back(child->name + "=" + child->value);
        return out;
    }
};

TEST_F(OrderReactionsTest, EachPickFillsItsCompanionFieldsAndSendsItsLookups)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    session.constants["weight/kg"] = Utf8(u8"千克");
    // Where results are computed: row 10 moves the total of 50 into prepay and empties monthly;
    // row 14 takes 6 percent of 100 off and on, giving 94 and 106; row 25 multiplies 2 cases by
    // 1.5 to get a weight of 3; row 27 gives a tax of 6 and a sum of 106. Row 19 falls back to
    // phone because mobile is empty. The rows numbered 24 show the same item reacting differently
    // by table: a supplier lookup through one of two services, a copy from the record, or nothing.
    const PickCase cases[] = {
        {"1",
         "RZ_SHIPPING_ORDER",
         {{"consignor_name", "", "combo"}},
         "consignor_name",
         {{"id", "7"}},
         0,
         {},
         "",
         "",
         {},
         "consignor_info",
         "consignor_id=7"},
        {"2",
         "RZ_SHIPPING_ORDER",
         {{"dest_station", "", "combo"}, {"consignee_name", "", nullptr}},
         "dest_station",
         {{"id", "3"}},
         0,
         {},
         "",
         "",
         {},
         "",
         ""},
        {"3",
         "RZ_SHIPPING_ORDER",
         {{"consignor_contact", "", "combo"}, {"consignor_phone", "", nullptr}},
         "consignor_contact",
         {{"consignor_phone", "13100000001"}},
         0,
         {{"consignor_phone", "13100000001"}}},
        {"4",
         "RZ_SHIPPING_ORDER",
         {{"consignee_name", "", "combo"}},
         "consignee_name",
         {{"id", "9"}},
         0,
         {},
         "",
         "",
         {},
         "consignee_info",
         "consignee_id=9"},
        {"5",
         "RZ_SHIPPING_ORDER",
         {{"consignee_contact", "", "combo"}, {"consignee_phone", "", nullptr}},
         "consignee_contact",
         {{"consignee_phone", "13500000005"}},
         0,
         {{"consignee_phone", "13500000005"}}},
        {"6",
         "RZ_SHIPPING_ORDER",
         {{"consignee_phone", "", "combo"}, {"consignee_contact", "", nullptr}},
         "consignee_phone",
         {{"consignee_contact", "Li"}},
         0,
         {{"consignee_contact", "Li"}}},
        {"7",
         "RZ_SHIPPING_ORDER",
         {{"consignee_address", "", "combo"}, {"consignee_phone", "", nullptr}},
         "consignee_address",
         {{"consignee_phone", "136"}},
         0,
         {{"consignee_phone", "136"}}},
        {"8",
         "RZ_SHIPPING_ORDER",
         {{"consignor_phone", "", "combo"}, {"consignor_contact", "", nullptr}},
         "consignor_phone",
         {{"consignor_id", "44"}, {"consignor_contact", "Wang"}},
         0,
         {{"consignor_contact", "Wang"}},
         "",
         "",
         {},
         "consignor_info",
         "consignor_id=44"},
        {"9",
         "RZ_SHIPPING_ORDER",
         {{"unit_of_weight", "kg", nullptr}, {"weight_unit", "", "static"}},
         "unit_of_weight",
         {},
         0,
         {}},
        {"10",
         "RZ_SHIPPING_ORDER",
         {{"settlement_type", "", "code"},
          {"total_fee", "50", nullptr},
          {"prepay", "", nullptr},
          {"monthly", "9", nullptr}},
         "settlement_type",
         {{"code", "prepay"}},
         0,
         {{"prepay", "50"}, {"monthly", ""}}},
        {"12",
         "RZ_SHIPPING_ORDER",
         {{"receipt_type", "", "code"}, {"number_of_receipt", "", nullptr}},
         "receipt_type",
         {{"code", "receipt"}},
         0,
         {{"number_of_receipt", "1"}}},
        {"14",
         "RZ_FLEET_DISPATCH",
         {{"dr_rate", "6", nullptr},
          {"r_freight", "100", nullptr},
          {"dr_no_tax", "", nullptr},
          {"dr_tax_fee", "", nullptr}},
         "dr_rate",
         {},
         0,
         {{"dr_no_tax", "94"}, {"dr_tax_fee", "106"}}},
        {"15",
         "RZ_FLEET_DISPATCH",
         {{"vehicle_number", "", "combo"}, {"carrier_name", "", nullptr}},
         "vehicle_number",
         {{"vehicle_company", "Haiyun Fleet"}},
         0,
         {{"carrier_name", "Haiyun Fleet"}}},
        {"16",
         "RZ_3PL_ORDER",
         {{"project_name", "", "combo"},
          {"project_type", "x", "combo"},
          {"project_code", "", nullptr},
          {"charge_type", "c", "combo"}},
         "project_name",
         {{"project_code", "P1"}, {"project_name", "East"}},
         0,
         {{"project_code", "P1"}, {"project_type", ""}, {"charge_type", ""}},
         "/api/queryProjectUser",
         "project_type",
         {"project_name=East", "strict=1"}},
        {"16",
         "RZ_3PL_ORDER",
         {{"project_name", "", "combo"}, {"project_type", "x", "combo"}, {"project_code", "P0", nullptr}},
         "project_name",
         {},
         -1,
         {{"project_code", ""}, {"project_type", ""}}},
        {"17",
         "RZ_FLEET_DISPATCH",
         {{"driver_name", "", "combo"}, {"driver_idnumber", "", nullptr}},
         "driver_name",
         {{"idnumber", "330101199001011234"}},
         0,
         {{"driver_idnumber", "330101199001011234"}}},
        {"18",
         "RZ_FLEET_DISPATCH",
         {{"copilot_name", "", "combo"}, {"co_pilot_phone", "", nullptr}, {"co_pilot_idnumber", "", nullptr}},
         "copilot_name",
         {{"mobile", "13900000018"}, {"idnumber", "330101199202021234"}},
         0,
         {{"co_pilot_phone", "13900000018"}, {"co_pilot_idnumber", "330101199202021234"}}},
        {"19",
         "RZ_FLEET_DISPATCH",
         {{"suppercargo_name", "", "combo"}, {"suppercargo_phone", "", nullptr}},
         "suppercargo_name",
         {{"mobile", ""}, {"phone", "021-555"}},
         0,
         {{"suppercargo_phone", "021-555"}}},
        {"20",
         "RZ_SHIPPING_ORDER",
         {{"is_self_insurance", "", "combo"}, {"insurance", "300", nullptr}},
         "is_self_insurance",
         {},
         1,
         {{"insurance", ""}}},
        {"21",
         "RZ_FLEET_DISPATCH",
         {{"vehicle_type", "", "combo"}, {"max_volume", "", nullptr}},
         "vehicle_type",
         {{"max_volume", "45"}, {"max_weight", "12"}},
         0,
         {{"max_volume", "45"}}},
        {"22",
         "RZ_FLEET_DISPATCH",
         {{"oil_card_number", "", "combo"}, {"oil_company", "", nullptr}, {"oil_card", "", nullptr}},
         "oil_card_number",
         {{"company", "Sinopec"}, {"balance", "500"}},
         0,
         {{"oil_company", "Sinopec"}, {"oil_card", "500"}}},
        {"23",
         "RZ_3PL_ORDER",
         {{"carrier_name", "", "combo"},
          {"project_name", "East", nullptr},
          {"supplier", "Shuncheng", nullptr},
          {"od_type", "", "combo"}},
         "carrier_name",
         {{"text", "Haiyun"}},
         0,
         {},
         "/api/queryCarrierContractOdType",
         "od_type",
         {"project_name=East", "supplier=Shuncheng", "carrier_name=Haiyun"}},
        {"24",
         "RZ_3PL_ORDER",
         {{"project_type", "", "combo"}, {"project_name", "East", nullptr}, {"supplier", "", nullptr}},
         "project_type",
         {},
         0,
         {},
         "/api/queryCarrierContractSupplier",
         "supplier",
         {"project_name=East"}},
        {"24",
         "RZ_TRANSPORT",
         {{"project_type", "", "combo"}, {"project_name", "East", nullptr}},
         "project_type",
         {},
         0,
         {},
         "/api/v1/queryCarrierContractItemParams",
         "supplier"},
        {"24",
         "RZ_CARRIER_CONTRACT",
         {{"project_type", "", "combo"}, {"project_code", "", nullptr}, {"customer_name", "", nullptr}},
         "project_type",
         {{"project_code", "P7"}, {"customer_name", "Acme"}},
         0,
         {{"project_code", "P7"}, {"customer_name", "Acme"}}},
        {"24",
         "RZ_T_ORDER",
         {{"project_type", "", "combo"}, {"project_name", "East", nullptr}},
         "project_type",
         {},
         0,
         {}},
        {"25",
         "RZ_3PL_ORDER",
         {{"serial", "", "combo"},
          {"box_type", "", nullptr},
          {"cases", "", nullptr},
          {"weight", "", nullptr}},
         "serial",
         {{"box_type", "40GP"}, {"cases", "2"}, {"package_weight", "1.5"}},
         0,
         {{"box_type", "40GP"}, {"weight", "3"}}},
        {"26",
         "RZ_3PL_ORDER",
         {{"od_type", "", "code"}, {"project_name", "East", nullptr}, {"carrier_name", "Haiyun", nullptr}},
         "od_type",
         {{"code", "back_box"}},
         0,
         {},
         "/api/queryCarrierContractBoxType",
         "box_type",
         {"project_name=East", "carrier_name=Haiyun", "strict=1"}},
        {"27",
         "RZ_SHIPPING_ORDER",
         {{"tax_rate", "6", nullptr},
          {"total_fee", "100", nullptr},
          {"tax_amount", "", nullptr},
          {"tax_value", "", nullptr}},
         "tax_rate",
         {},
         0,
         {{"tax_amount", "6"}, {"tax_value", "106"}, {"total_fee", "100"}}},
        {"28",
         "WMS_ORDER",
         {{"keeper_name", "", "combo"}, {"keeper", "", nullptr}},
         "keeper_name",
         {{"username", "lina"}},
         0,
         {{"keeper", "lina"}}},
    };
    // A fresh form for each case keeps values, flags and pending lookups of one row from reaching
    // the next; the session, however, is shared by the whole loop.
    for (const PickCase& c : cases) {
        SCOPED_TRACE(std::string("row ") + c.row + " " + c.table + " " + c.picked);
        CGoodsFormDlg form;
        // A copy in which the marker "code" is replaced by "combo", the kind the item is really
        // created with. The original list in the case keeps the marker for the flag loop further
        // down.
        std::vector<FieldSpec> fields;
        for (const FieldSpec& field : c.fields)
            fields.push_back({field.name, field.value,
                              std::string(field.kind ? field.kind : "") == "code" ? "combo" : field.kind});
        // Built with the table name but no fields; the items follow by hand so that each has its
        // kind and rectangle before the windows are created.
        form.Build(c.table, {});
        for (const FieldSpec& field : fields) {
            CControlItem* item = form.form->AddItem(field.name, field.name, field.value, "string",
                                                    field.kind != nullptr ? field.kind : "edit", 0);
            // Stacks the items by the child count: at a count of 1 the value spans 28 to 50, at 2
            // it spans 52 to 74, so rows are 22 high with a gap of 2 and do not overlap.
            item->value_rc.SetRect(10, 4 + 24 * form.form->GetChildCount(), 200,
                                   26 + 24 * form.form->GetChildCount());
        }
        // Walks the case's own list, since the copy no longer tells a coded combo from a plain
        // one.
        for (const FieldSpec& field : c.fields) {
            if (std::string(field.kind ? field.kind : "") == "code")
                form.Item(field.name)->fmt |= kFmtCoded;
        }
        // Has to follow the items and precede Pick, which casts the item's window to a combo box
        // and uses it without a check.
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        // Puts the form into new-entry mode. Some reactions depend on it; the container sizes for
        // ocean transport, tested below, stay away on a form that is only viewed.
        form.m_editNew = 1;
        form.EnableRecordForm(TRUE);
        // The query counter runs on over the rows, so a row without a lookup is judged by the
        // difference from this value, not by zero. The last service name is cleared so that an
        // earlier row's lookup cannot satisfy this one.
        const int before = session.queries;
        session.lastApi.clear();
        Pick(form, c.picked, c.entry, c.index);
        // Checks just the fields a row names. Row 27 lists total_fee although it does not change,
        // to pin down that the tax goes into the other two fields and leaves the 100 alone.
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(std::string(form.Value(name).GetString()), value) << name;
        if (*c.api == '\0') {
            EXPECT_EQ(session.queries, before);
        } else {
            EXPECT_EQ(session.lastApi, c.api);
            EXPECT_EQ(session.lastTag, c.tag);
            const std::vector<std::string> sent = ParamsOf(session.lastParams);
            // Tests for presence only: the order of the params and extra ones do not matter. The
            // first row 24, whose supplier is empty, therefore asks for project_name=East and says
            // nothing about supplier.
            for (const std::string& param : c.params)
                EXPECT_NE(std::find(sent.begin(), sent.end(), param), sent.end()) << param;
        }
        EXPECT_EQ(std::string(form.m_pendingInfoItem.GetString()), c.infoItem);
        // The key is compared as one joined text, such as "consignor_id=7" in row 1. Without a
        // scheduled lookup the key fields are left unchecked.
        if (*c.infoItem != '\0') {
            EXPECT_EQ(std::string((form.m_pendingInfoKeyName + "=" + form.m_pendingInfoKeyValue).GetString()),
                      c.infoKey);
        }
        // The window is destroyed while its form object is still alive; the object itself goes at
        // the end of the iteration.
        form.DestroyWindow();
    }
    EXPECT_EQ(session.weightUnit, "kg"); // row 9 chose the unit
}

TEST_F(OrderReactionsTest, AFailingConditionEndsTheSearchAndTheLockKeepsEverythingOut)
{
    // consignee_name starts as "Zhao" on purpose: that value is the condition which makes the
    // dest_station reaction give up.
    Open("RZ_SHIPPING_ORDER", {{"consignor_name", "", "combo"},
                               {"dest_station", "", "combo"},
                               {"consignee_name", "Zhao", nullptr},
                               {"bill_fmt", "", "combo"},
                               {"keeper_name", "", "combo"},
                               {"keeper", "k0", nullptr}});
    Pick(dlg, "consignor_name", {{"id", "7"}}, 0);
    // The first pick leaves consignor_info pending, as in row 1. Emptied here, the field shows
    // what the next pick alone does.
    dlg.m_pendingInfoItem.Empty();
    Pick(dlg, "dest_station", {{"id", "3"}}, 0); // a consignee is named: no consignor lookup
    EXPECT_EQ(dlg.m_pendingInfoItem, "");
    // This cleared selection leaves "k0" standing, whereas row 28 overwrites the keeper from the
    // record's username. The two together show that the copy needs a record.
    Pick(dlg, "keeper_name", {}, -1); // no record: the keeper stays
    EXPECT_EQ(dlg.Value("keeper"), "k0");
    // From here OnItemChanged must return without effect. The record picked next would set the
    // keeper to "lina" if the lock were ignored.
    dlg.m_changeLock = 1;
    Pick(dlg, "keeper_name", {{"username", "lina"}}, 0);
    EXPECT_EQ(dlg.Value("keeper"), "k0");
    EXPECT_FALSE(dlg.Item("keeper_name")->modified); // not even the base reaction ran
}

TEST_F(OrderReactionsTest, ABusinessTypeIsMarkedModifiedOnlyWhenItDiffersFromTheLoadedValue)
{
    Open("RZ_SHIPPING_ORDER", {{"business_type", "", "combo"}});
    // The loaded record has no business type yet, so "ltl" differs from it and the item becomes
    // modified.
    Pick(dlg, "business_type", {{"text", "ltl"}}, 0);
    EXPECT_TRUE(dlg.Item("business_type")->modified);
    // Makes "ltl" the loaded value as well. The flag is still set from the first pick, so the same
    // pick must now actively take it back, not merely refrain from setting it.
    dlg.m_record.SetValue("business_type", "ltl");
    dlg.Item("business_type")->value = "ltl";
    Pick(dlg, "business_type", {{"text", "ltl"}}, 0);
    EXPECT_FALSE(dlg.Item("business_type")->modified);
}

TEST_F(OrderReactionsTest, OceanTransportOffersContainerSizesOnlyWhileEditing)
{
    Open("RZ_3PL_ORDER", {{"od_type", "", "combo"}, {"box_type", "", "combo"}});
    dlg.Item("od_type")->fmt |= kFmtCoded;
    // Neither new nor modified, so the form is just viewed and the ocean pick must leave box_type
    // empty. The same pick after m_editModify is set fills in three sizes; nothing but the mode
    // has changed between the two.
    dlg.m_editNew = 0;
    Pick(dlg, "od_type", {{"code", "ocean"}}, 0);
    EXPECT_EQ(dlg.Box("box_type").GetCount(), 0);
    dlg.m_editModify = 1;
    Pick(dlg, "od_type", {{"code", "ocean"}}, 0);
    EXPECT_EQ(dlg.Box("box_type").GetCount(), 3);
}

TEST_F(OrderReactionsTest, ABillFormatPickIsKeptLocally)
{
    // Opened before the pick, because the chosen format is written to the program's store and read
    // back from there through GetConfigValue.
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    Open("RZ_SHIPPING_ORDER", {{"bill_fmt", "", "combo"}});
    dlg.Item("bill_fmt")->fmt |= kFmtCoded;
    Pick(dlg, "bill_fmt", {{"code", "a4"}}, 0);
    EXPECT_EQ(GetConfigValue("bill_fmt"), "a4");
}

TEST_F(OrderReactionsTest, AClearedCarrierOffersEveryOrderKindAndSkipsTheBaseHandling)
{
    Open("RZ_3PL_ORDER", {{"carrier_name", "", "combo"}, {"od_type", "", "combo"}});
    dlg.Box("od_type").AddItem("x", "x", "", FALSE);
    // Row 23 shows a picked carrier asking the service for its order kinds. With the selection
    // cleared the counter must stand still, and the item must not become modified either.
    const int before = session.queries;
    Pick(dlg, "carrier_name", {}, -1);
    EXPECT_EQ(session.queries, before);
    EXPECT_FALSE(dlg.Item("carrier_name")->modified);
}

// The receivable choices act on the group that owns the chosen item: its settlement type splits
// the group's total and its price type prices the group's freight. Outside a group, nothing.
TEST_F(OrderReactionsTest, ReceivableChoicesActOnTheirOwningGroupOnly)
{
    // r_price_type and r_freight exist twice, here on the form and again in the group below, so a
    // result written to the wrong level would show. Build and Create are called separately to let
    // the group be added before the windows exist.
    dlg.Build("RZ_FLEET_DISPATCH", {{"r_price_type", "weight", nullptr}, {"r_freight", "1", nullptr}});
    CControlItem* group = dlg.form->AddItem("receivable", "", "", "table", "table", 0);
    int y = 60;
    // r_collect and r_monthly start with amounts so that clearing them can be seen; r_prepay and
    // r_freight start empty so that filling them can.
    for (const auto& [name, value] : Fields{{"r_settlement_type", "prepay"},
                                            {"r_total_fee", "80.50"},
                                            {"r_prepay", ""},
                                            {"r_collect", "9"},
                                            {"r_monthly", "3"},
                                            {"r_price_type", "weight"},
                                            {"r_price", "2.5"},
                                            {"r_weight", "4.2"},
                                            {"r_freight", ""}}) {
        CControlItem* item = group->AddItem(name, name, value, "string", "edit", 0);
        item->value_rc.SetRect(300, y, 420, y + 22);
        y += 24;
    }
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
    dlg.m_editNew = 1;
    dlg.EnableRecordForm(TRUE);

    // The choice "prepay" moves the whole total into r_prepay. The value is reformatted on the
    // way, from "80.50" to "80.5", and the other two shares are emptied.
    dlg.OnItemChanged(31, group->FindItemSz("r_settlement_type")->id);
    EXPECT_EQ(group->FindItemSz("r_prepay")->GetValue(), "80.5");
    EXPECT_EQ(group->FindItemSz("r_collect")->GetValue(), "");
    EXPECT_EQ(group->FindItemSz("r_monthly")->GetValue(), "");

    // Priced by weight, the freight is price times weight within the group: 2.5 x 4.2 = 10.5.
    dlg.OnItemChanged(31, group->FindItemSz("r_price_type")->id);
    EXPECT_EQ(group->FindItemSz("r_freight")->GetValue(), "10.5");

    dlg.OnItemChanged(31, dlg.Item("r_price_type")->id); // no owning group
    EXPECT_EQ(dlg.Value("r_freight"), "1");
}

// The carrier-contract and project lookups over the real client against the fake service.
class OrderReactionsServiceTest : public OrderReactionsTest
{
  protected:
    // The base fixture comes first, then the client is started, and only then does the session
    // point at it, so lookups of the form go to a running client.
    void SetUp() override
    {
        OrderReactionsTest::SetUp();
        StartClientOnFake(client, fake, targets);
        session.client = &client;
    }
    // The reverse of SetUp: the fixture is taken down while the client still runs, and the client
    // is stopped last.
    void TearDown() override
    {
        OrderReactionsTest::TearDown();
        client.Stop();
    }
    // Members are destroyed in reverse order, so the client goes before the targets and the fake
    // service it was started with. watchedClient is built from client and must stay below it.
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
};

TEST_F(OrderReactionsServiceTest, ContractAndProjectRepliesRefillTheirCombos)
{
    Open("RZ_3PL_ORDER", {{"carrier_name", "", "combo"},
                          {"project_name", "", "combo"},
                          {"project_type", "", "combo"},
                          {"supplier", "", nullptr},
                          {"od_type", "", "combo"},
                          {"box_type", "", "combo"}});
    dlg.Item("od_type")->fmt |= kFmtCoded;
    // The combos list what the replies name them by: users by name, order kinds by description.
    dlg.Item("project_type")->table_descr_item_name = "name";
    dlg.Item("od_type")->table_descr_item_name = "descr";
    dlg.Item("od_type")->table_code_item_name = "code";
    // The project as the clerk sees it picked: its name is the entry's text.
    const std::string project = Utf8(u8"华东仓配项目");
    // The record holds project_name in UTF-8, while "text", which Pick uses as the entry's
    // caption, is converted to GBK for the window.
    const std::string shown = platform::Utf8ToGbkString(project);
    Pick(dlg, "project_name",
         {{"project_code", "HD01"}, {"project_name", project.c_str()}, {"text", shown.c_str()}}, 0);
    // The reply comes in through the message loop, so the combo is still empty when Pick returns.
    // Waiting on its count ends as soon as the entries are there, and fails once the limit of
    // 10000 is reached.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return dlg.Box("project_type").GetCount() > 0; }, 10000));
    ASSERT_EQ(fake.CallsTo("/api/queryProjectUser").size(), 1u);

    // Set before the carrier is picked, because that lookup sends the supplier along with project
    // and carrier.
    dlg.Item("supplier")->SetValue(Utf8(u8"浙江顺程物流有限公司"));
    Pick(dlg, "carrier_name", {{"text", "Haiyun"}}, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return dlg.Box("od_type").GetCount() > 0; }, 10000));
    ASSERT_EQ(fake.CallsTo("/api/queryCarrierContractOdType").size(), 1u);

    Pick(dlg, "od_type", {{"code", "back_box"}}, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return dlg.Box("box_type").GetCount() > 0; }, 10000));
    // One call in total: filling od_type from the earlier reply has not asked for box types by
    // itself, only the pick has.
    ASSERT_EQ(fake.CallsTo("/api/queryCarrierContractBoxType").size(), 1u);
}

} // namespace
