// Consignor and consignee fields filled from picked entries under the contact marks, the
// partners' phone, contact, address and bank fields by mode and table, the driver and payee
// fields, and the goods-holder lookup, on a small entry form with live windows.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/json/Json.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace platform::test;

namespace
{

using PartyValues = std::vector<std::pair<const char*, const char*>>;

// Answers the form's questions about options and company. GetOrderFormOptions returns a copy of
// the public member, so a test can change env.options between forms and the next call sees it. The
// company id 1001 comes back as company_id=1001 in the goods-holder query.
class PartyEnvironment : public TestEnvironment
{
  public:
    OrderFormOptions GetOrderFormOptions() const override { return options; }
    CString GetCompanyId() const override { return "1001"; }
    OrderFormOptions options;
};

// An entry form whose record form holds the fields a test names; combos keep their entries'
// records in containers of their own names, as the program's combos do.
class CPartyFormDlg : public CRZBaseDlg
{
  public:
    // The container takes the table's name because the fixture looks fields up with
    // FindItemIn(m_tableName, name). The order type "shipping" and department 18 set here reappear
    // in the expected query parameters, so changing them breaks those comparisons.
    explicit CPartyFormDlg(const char* table) : CRZBaseDlg(kTestTemplate, nullptr)
    {
        m_tableName = table;
        m_orderType = "shipping";
        m_record.SetValue("department_id", "18");
        form = new CControlItem;
        form->name = table;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
    }
    // Call this before the window is created: OnInitDialog walks the children that exist at that
    // moment to set up the combo containers. Rows step by 24 and are 22 high, which leaves a gap
    // of 2 between neighbouring fields.
    void Field(const char* name, const char* kind, const char* value = "")
    {
        CControlItem* item = form->AddItem(name, nullptr, value, "string", kind, 0);
        item->id = m_nextControlId++; // the control id a pick reports
        const int y = 4 + 24 * form->GetChildCount();
        item->value_rc.SetRect(300, y, 460, y + 22);
    }
    BOOL OnInitDialog() override
    {
        CRZBaseDlg::OnInitDialog();
        // Only combos get a container here. Pick later looks one up by the combo's name and uses
        // it without a null check, so it can be called only for fields added with the kind
        // "combo".
        for (CControlItem* child : form->GetChildren()) {
            if (child->type == "combo")
                GetOrAddTableContainer(*child);
        }
        return TRUE;
    }
    CControlItem* form;
};

// A test builds a form with Form, prepares an entry with Pick and runs the form's reaction with
// Choose. Pick and Type set up state without running a reaction, so a test can load several fields
// first and then watch what a single choice changes.
class PartyFillTest : public DialogTestBase
{
  protected:
    // The environment is installed by pointer, so the form code and the test work on the same
    // object: the test sets env.options and reads back env.queries, env.lastTag and the other
    // recorded values.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
    }
    void TearDown() override
    {
        // Windows are destroyed while their form objects still exist and before the base class
        // tears down. A form whose window was not made has a null handle and is skipped. The
        // objects themselves go later, with the forms vector.
        for (auto& form : forms) {
            if (form->GetSafeHwnd())
                form->DestroyWindow();
        }
        DialogTestBase::TearDown();
    }
    // A form of the table with the combos and edits named, shown for entering a new record.
    CPartyFormDlg& Form(const char* table, std::vector<const char*> combos, PartyValues edits,
                        bool newRecord = true)
    {
        // Forms are held by pointer, so the reference returned for one form stays valid when a
        // later call makes the vector grow. The goods-holder test relies on this by keeping two
        // forms at once.
        forms.push_back(std::make_unique<CPartyFormDlg>(table));
        CPartyFormDlg& form = *forms.back();
        // All fields must be in place before Create. Combos come first and start empty; only edits
        // can be given a starting value, so a combo's value has to be set later with Pick or Type.
        for (const char* name : combos)
            form.Field(name, "combo");
        for (const auto& [name, value] : edits)
            form.Field(name, "edit", value);
        EXPECT_TRUE(form.Create(kTestTemplate));
        for (CControlItem* child : form.form->GetChildren())
            item_windows::Enable(*child, TRUE);
        // Exactly one of the two flags is set, so newRecord = false means changing a stored
        // record, not merely viewing one. A test that wants neither mode resets both flags
        // afterwards.
        form.m_editNew = newRecord ? 1 : 0;
        form.m_editModify = newRecord ? 0 : 1;
        return form;
    }
    // An entry carrying a record of the fields, added to the combo's own container and chosen
    // without the combo telling the form; the form's reaction is then run as a pick runs it.
    static CControlItem* Pick(CPartyFormDlg& form, const char* comboName, const PartyValues& fields)
    {
        CControlItem* combo = form.FindItemIn(form.m_tableName, comboName);
        // The container and the entry's item data both get this same pointer, and nothing here
        // deletes the record.
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        form.FindTableContainer(comboName)->AddTable(record);
        auto* box = static_cast<CMyComboBox*>(combo->window);
        // The entry's text is the record's value under the combo's own name. A record whose
        // consignee_name is "" therefore gives a chosen entry with blank text but a full record
        // behind it, a case the nameless consignee test needs.
        const CString text = record->GetValue(comboName);
        const int index = box->AddItem(text, text, nullptr, FALSE);
        (void)box->SetItemData(index, record);
        (void)box->SetCurSel(index, FALSE);
        return combo;
    }
    // Calls the form's handler directly with the combo's control id. Pick selected the entry
    // silently, so this is the one reaction to the choice, and its results can be read as soon as
    // the call returns.
    static void Choose(CPartyFormDlg& form, CControlItem* combo)
    {
        form.OnItemChanged(static_cast<int>(NOTIFY_ITEM_CHANGED), combo->id);
    }
    static CString Value(CPartyFormDlg& form, const char* name)
    {
        return form.GetItemValue(form.m_tableName, name);
    }
    // Writes into the item without running the form's reaction. Where a test needs the field to
    // count as typed by the user, it sets the matching mark itself.
    static void Type(CPartyFormDlg& form, const char* name, const char* text)
    {
        form.FindItemIn(form.m_tableName, name)->SetValue(text);
    }
    // Counts the entries in the combo's list, which is separate from the field's value: a combo
    // can show a value while its list is empty.
    static int Entries(CPartyFormDlg& form, const char* name)
    {
        return static_cast<CMyComboBox*>(form.FindItemIn(form.m_tableName, name)->window)->GetCount();
    }
    // The order is name, contact, phone, address. A mark of 1 means the field is taken, for
    // example typed by the user, and -1 means it is free to be filled.
    std::vector<int> ConsignorMarks(const CPartyFormDlg& form)
    {
        return {form.m_consignorNameMark, form.m_consignorContactMark, form.m_consignorPhoneMark,
                form.m_consignorAddressMark};
    }
    // Same order as ConsignorMarks: name, contact, phone, address.
    std::vector<int> ConsigneeMarks(const CPartyFormDlg& form)
    {
        return {form.m_consigneeNameMark, form.m_consigneeContactMark, form.m_consigneePhoneMark,
                form.m_consigneeAddressMark};
    }
    // The parameters of the last query as "name=value".
    std::vector<std::string> LastParams()
    {
        // Parameters are listed in the order they have in the JSON text, so comparing the result
        // with an expected vector checks their order as well as their values.
        std::vector<std::string> out;
        CAPPParamItem params;
        (void)ParseJsonText(&params, env.lastParams.c_str(), 0);
        for (const auto& child : params.children)
            out.push_back(child->name + "=" + child->value);
        return out;
    }

    // Shared by all forms of a test, so env.queries keeps counting from one loop case to the next.
    // Tests therefore compare the difference from a count taken just before the action.
    PartyEnvironment env;
    // The fake session and store, whose dialogs make the small test windows with combos and
    // number the fields as the program's services do.
    CTestMadeWindows<CFakeItemWindowServices, &CreateComboTestControls> services;
    // Declared last so that the forms are destroyed first, while the services and the environment
    // still exist.
    std::vector<std::unique_ptr<CPartyFormDlg>> forms;
};

// consignee_name is included because clearing the consignor must also empty the list of consignee
// names.
const std::vector<const char*> kConsignorCombos = {"consignor_name", "consignor_contact", "consignor_phone",
                                                   "consignor_address", "consignee_name"};
// The two terms differ on purpose: "monthly" shows that a term is copied, while the empty
// delivery_type shows that an empty one leaves the form's own value alone.
const PartyValues kConsignorRecord = {
    {"consignor_name", "Tianhe Electric"}, {"consignor_contact", "Chen Li"},
    {"consignor_phone", "13805718821"},    {"consignor_address", "18 Haoyun Rd"},
    {"settlement_type", "monthly"},        {"delivery_type", ""}};

// ---- consignor and consignee ----

TEST_F(PartyFillTest, AConsignorNameFillsOnlyTheFreeFieldsOfANewRecord)
{
    struct Case {
        const char* name;
        bool newRecord;
        PartyValues typed; // typed before the pick, which sets their marks
        PartyValues expected;
    };
    // A taken contact blocks the whole party, so in the second case the address stays "" although
    // it is free. A taken phone blocks only itself: in the third case "139" stays while the
    // contact and address are filled.
    const Case cases[] = {
        {"all free in a new record",
         true,
         {},
         {{"consignor_contact", "Chen Li"},
          {"consignor_phone", "13805718821"},
          {"consignor_address", "18 Haoyun Rd"},
          {"settlement_type", "monthly"},
          {"delivery_type", "door"}}},
        {"a typed contact keeps the whole party",
         true,
         {{"consignor_contact", "Wang"}, {"consignor_phone", "139"}},
         {{"consignor_contact", "Wang"}, {"consignor_phone", "139"}, {"consignor_address", ""}}},
        {"a typed phone is kept while the free contact and address fill",
         true,
         {{"consignor_phone", "139"}},
         {{"consignor_contact", "Chen Li"},
          {"consignor_phone", "139"},
          {"consignor_address", "18 Haoyun Rd"}}},
        {"a stored record fills nothing", false, {}, {{"consignor_contact", ""}, {"settlement_type", ""}}},
    };
    // Each case gets its own form, because a choice leaves marks and values behind that would
    // change the next case.
    for (const Case& c : cases) {
        CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", kConsignorCombos,
                                   {{"settlement_type", ""}, {"delivery_type", "door"}}, c.newRecord);
        for (const auto& [name, value] : c.typed)
            Type(form, name, value);
        // Typing sets the marks as the edit rules do.
        form.m_consignorContactMark = Value(form, "consignor_contact").IsEmpty() ? -1 : 1;
        form.m_consignorPhoneMark = Value(form, "consignor_phone").IsEmpty() ? -1 : 1;
        Choose(form, Pick(form, "consignor_name", kConsignorRecord));
        for (const auto& [name, value] : c.expected)
            EXPECT_STREQ(Value(form, name), value) << c.name << ": " << name;
        // All four marks read 1 after the choice whatever was filled, even for the stored record
        // where nothing was. This is what stops a later consignor from replacing the fields.
        EXPECT_EQ(ConsignorMarks(form), (std::vector<int>{1, 1, 1, 1})) << c.name;
    }
}

// The first choice leaves every consignor mark at 1, so the contact is no longer free and "Li"
// from the second record does not replace "Chen Li".
TEST_F(PartyFillTest, ASecondConsignorKeepsWhatTheFirstOneFilled)
{
    CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", kConsignorCombos, {});
    Choose(form, Pick(form, "consignor_name", kConsignorRecord));
    Choose(form, Pick(form, "consignor_name", {{"consignor_name", "Other"}, {"consignor_contact", "Li"}}));
    EXPECT_STREQ(Value(form, "consignor_contact"), "Chen Li");
}

TEST_F(PartyFillTest, ClearingTheConsignorEmptiesItsFreeFieldsTheirCombosAndTheConsigneeNames)
{
    CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", kConsignorCombos, {{"settlement_type", "cash"}});
    // These picks are not followed by Choose. They only load entries and values, so the one
    // reaction under test is the clearing further down.
    Pick(form, "consignee_name", {{"consignee_name", "Suning"}});
    Pick(form, "consignor_contact", {{"consignor_contact", "Chen Li"}});
    Pick(form, "consignor_phone", {{"consignor_phone", "13805718821"}});
    Pick(form, "consignor_address", {{"consignor_address", "18 Haoyun Rd"}});
    form.m_consignorAddressMark = 1; // the address was typed
    CControlItem* name = form.FindItemIn(form.m_tableName, "consignor_name");
    (void)static_cast<CMyComboBox*>(name->window)->SetCurSel(-1, FALSE);
    // Both the selection and the value are emptied before the reaction runs, so that the form sees
    // no consignor by either route.
    Type(form, "consignor_name", "");
    Choose(form, name);
    EXPECT_STREQ(Value(form, "consignor_contact"), "");
    EXPECT_STREQ(Value(form, "consignor_phone"), "");
    EXPECT_STREQ(Value(form, "consignor_address"), "18 Haoyun Rd");
    EXPECT_EQ(Entries(form, "consignor_contact"), 0);
    EXPECT_EQ(Entries(form, "consignor_phone"), 0);
    // The mark of 1 protects the address list as well as its value, so its single entry survives.
    // The unmarked contact and phone lose both.
    EXPECT_EQ(Entries(form, "consignor_address"), 1);
    EXPECT_EQ(Entries(form, "consignee_name"), 0);
    EXPECT_STREQ(Value(form, "settlement_type"), "");
}

// The form is opened for a stored record and its contact already holds "typed", yet "Zhou"
// replaces it. The limits that apply to a consignor name, a new record and free fields, do not
// apply to a customer's contact.
TEST_F(PartyFillTest, AFormWithoutAConsignorNameTakesTheCustomersContactInAnyMode)
{
    CPartyFormDlg& form =
        Form("RZ_T_ORDER", {"customer_name"},
             {{"consignor_contact", "typed"}, {"consignor_phone", ""}, {"delivery_type", "self"}}, false);
    Pick(form, "customer_name",
         {{"customer_name", "Acme"},
          {"contact", "Zhou"},
          {"phone", "0571-1"},
          {"address", "x"},
          {"delivery_type", ""}});
    // Called directly, so the test covers this filling step alone and not the dispatch in
    // OnItemChanged.
    form.FillConsignorFromChoice();
    EXPECT_STREQ(Value(form, "consignor_contact"), "Zhou");
    EXPECT_STREQ(Value(form, "consignor_phone"), "0571-1");
    EXPECT_STREQ(Value(form, "delivery_type"), "self"); // an empty term changes nothing
}

// The form has no consignee_contact field and the record has no name, so "Ma Yunfei" would be
// shown nowhere if it were not put into the name.
TEST_F(PartyFillTest, ANamelessConsigneeShowsItsContactAsTheNameWhereTheFormHasNoContact)
{
    CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", {"consignee_name"}, {{"consignee_phone", ""}});
    Choose(form,
           Pick(form, "consignee_name",
                {{"consignee_name", ""}, {"consignee_contact", "Ma Yunfei"}, {"consignee_phone", "159"}}));
    EXPECT_STREQ(Value(form, "consignee_name"), "Ma Yunfei");
    EXPECT_STREQ(Value(form, "consignee_phone"), "159");
    // Unlike a consignor choice, which sets all its marks to 1, filling a consignee leaves the
    // marks at -1, so the filled fields still count as free.
    EXPECT_EQ(ConsigneeMarks(form), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(PartyFillTest, AConsigneeNameShowsItsFreeFieldsAndKeepsATypedPhone)
{
    CPartyFormDlg& form =
        Form("RZ_SHIPPING_ORDER", {"consignee_name"},
             {{"consignee_contact", ""}, {"consignee_phone", ""}, {"consignee_address", ""}});
    Type(form, "consignee_phone", "138");
    // The mark, set by hand because Type does not set it, is what keeps "138" when the record
    // brings "159".
    form.m_consigneePhoneMark = 1;
    Choose(form, Pick(form, "consignee_name",
                      {{"consignee_name", "Suning"},
                       {"consignee_contact", "Chen"},
                       {"consignee_phone", "159"},
                       {"consignee_address", "90 Wensan Rd"}}));
    EXPECT_STREQ(Value(form, "consignee_contact"), "Chen");
    EXPECT_STREQ(Value(form, "consignee_phone"), "138");
    EXPECT_STREQ(Value(form, "consignee_address"), "90 Wensan Rd");
}

TEST_F(PartyFillTest, AConsigneeOfAnotherConsignorOffersThatConsignorsNames)
{
    struct Case {
        const char* consignorId;
        const char* consignorName;
        bool refilled;
    };
    // Only the first row sends a query; each other row breaks one condition. The id is "0" or not
    // a number, the name is empty, or the name is the one the form already shows.
    const Case cases[] = {
        {"12", "Ningbo Hardware", true},   {"0", "Ningbo Hardware", false}, {"12", "", false},
        {"12", "Tianhe Electric", false}, // the form's own consignor
        {"x12", "Ningbo Hardware", false},
    };
    for (const Case& c : cases) {
        CPartyFormDlg& form =
            Form("RZ_SHIPPING_ORDER", {"consignor_name", "consignee_name", "consignee_contact"}, {});
        Type(form, "consignor_name", "Tianhe Electric");
        const int before = env.queries;
        Choose(form, Pick(form, "consignee_contact",
                          {{"consignee_contact", "Chen"},
                           {"consignor_id", c.consignorId},
                           {"consignor_name", c.consignorName}}));
        EXPECT_EQ(env.queries - before, c.refilled ? 1 : 0) << c.consignorId << " " << c.consignorName;
        if (c.refilled) {
            EXPECT_EQ(env.lastTag, "consignor_name");
            // The id 12 comes from the picked record, while the order type and department come
            // from the form as its constructor set them up.
            EXPECT_EQ(LastParams(), (std::vector<std::string>{"order_type=shipping", "consignor_id=12",
                                                              "department_id=18", "type=consignor_name"}));
        }
        EXPECT_STREQ(Value(form, "consignor_name"), "Tianhe Electric"); // the form's consignor stays
    }
}

TEST_F(PartyFillTest, PhoneAndAddressPicksFillOnlyAPartyThatIsOtherwiseEmpty)
{
    // The record names a consignor too, so the same data can show both the filling of the
    // consignee and the query for that consignor's names.
    const PartyValues consignee = {{"consignee_name", "Suning"},
                                   {"consignee_phone", "159"},
                                   {"consignee_address", "A"},
                                   {"consignor_id", "12"},
                                   {"consignor_name", "Ningbo"}};
    // The consignee is already named: the phone pick fills nothing.
    CPartyFormDlg& named =
        Form("RZ_SHIPPING_ORDER", {"consignee_name", "consignee_phone", "consignee_address"}, {});
    Type(named, "consignee_name", "Typed Co");
    Choose(named, Pick(named, "consignee_phone", consignee));
    // The address is free and the record has "A" for it, but one named field is enough for the
    // consignee to count as not empty, so nothing is filled.
    EXPECT_STREQ(Value(named, "consignee_address"), "");
    EXPECT_STREQ(Value(named, "consignee_name"), "Typed Co");

    // An empty consignee takes the phone's record; the address pick asks for the consignor's
    // names only while the form names no consignor.
    for (const bool consignorTyped : {false, true}) {
        CPartyFormDlg& form =
            Form("RZ_SHIPPING_ORDER",
                 {"consignor_name", "consignee_name", "consignee_phone", "consignee_address"}, {});
        if (consignorTyped)
            Type(form, "consignor_name", "Tianhe");
        const int before = env.queries;
        Choose(form, Pick(form, "consignee_address", consignee));
        EXPECT_STREQ(Value(form, "consignee_name"), "Suning");
        EXPECT_STREQ(Value(form, "consignee_phone"), "159");
        EXPECT_EQ(ConsigneeMarks(form), (std::vector<int>{-1, -1, -1, -1}));
        // With no consignor on the form the count rises by 1; with "Tianhe" typed it stays the
        // same, even though the record names a different consignor.
        EXPECT_EQ(env.queries - before, consignorTyped ? 0 : 1);
    }
}

// The record's consignor, "Ningbo Hardware", differs from the "Tianhe" on the form, so the phone
// and address lists belong to the wrong party and are dropped. Their marks were not set, so the
// record's own phone and address can take their place.
TEST_F(PartyFillTest, AContactOfAnotherConsignorEmptiesTheOtherCombosAndFillsTheFreeFields)
{
    CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", kConsignorCombos, {});
    Type(form, "consignor_name", "Tianhe");
    Pick(form, "consignor_phone", {{"consignor_phone", "old phone"}});
    Pick(form, "consignor_address", {{"consignor_address", "old address"}});
    // Loaded without a reaction so that the contact combo already has an entry. The chosen one
    // makes two, and the count of 2 checked below shows that the combo being picked from is not
    // emptied.
    Pick(form, "consignor_contact", {{"consignor_contact", "Zhang"}});
    Choose(form, Pick(form, "consignor_contact",
                      {{"consignor_contact", "Li Jianguo"},
                       {"consignor_name", "Ningbo Hardware"},
                       {"consignor_phone", "13736051169"},
                       {"consignor_address", "66 Mingzhou Rd"}}));
    EXPECT_EQ(Entries(form, "consignor_phone"), 0);
    EXPECT_EQ(Entries(form, "consignor_address"), 0);
    EXPECT_EQ(Entries(form, "consignor_contact"), 2);
    // The phone shows the record's number although its list was just emptied: the value is set
    // without adding an entry.
    EXPECT_STREQ(Value(form, "consignor_phone"), "13736051169");
    EXPECT_STREQ(Value(form, "consignor_name"), "Tianhe"); // a named consignor stays
    EXPECT_EQ(ConsignorMarks(form), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(PartyFillTest, FillingFromARecordOverwritesAFreeFieldOnlyInANewRecord)
{
    CRZTable record;
    record.SetValue("consignor_contact", "Chen Li");
    record.SetValue("consignor_phone", "138");
    for (const bool newRecord : {true, false}) {
        CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", {},
                                   {{"consignor_contact", "typed"}, {"consignor_phone", ""}}, newRecord);
        // The contact holds text but is marked free, which separates the two modes: a new record
        // lets "Chen Li" replace "typed", a stored one keeps it. The empty phone is filled in
        // both.
        form.m_consignorContactMark = -1;
        form.FillConsignorFromRecord(record);
        EXPECT_STREQ(Value(form, "consignor_contact"), newRecord ? "Chen Li" : "typed");
        EXPECT_STREQ(Value(form, "consignor_phone"), "138");
    }
}

TEST_F(PartyFillTest, ClearingTheConsigneeCombosDropsEntriesRecordsAndValues)
{
    CPartyFormDlg& form =
        Form("RZ_SHIPPING_ORDER",
             {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}, {});
    // Only two of the four combos get an entry, so the clearing is also run on combos that are
    // already empty.
    for (const char* name : {"consignee_name", "consignee_phone"})
        Pick(form, name, {{name, "x"}});
    form.ClearConsigneeCombos();
    for (const char* name : {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}) {
        EXPECT_EQ(Entries(form, name), 0) << name;
        // The container itself must still be there after clearing, since this looks it up and uses
        // it; only its records are gone.
        EXPECT_TRUE(form.FindTableContainer(name)->Records().empty()) << name;
        EXPECT_STREQ(Value(form, name), "") << name;
    }
}

// ---- carriers, suppliers and the goods holder ----

const PartyValues kCarrierRecord = {{"carrier_name", "Anji Logistics"},
                                    {"carrier_phone", "0572-5123366"},
                                    {"carrier_contact", "Xu Bin"},
                                    {"address", "Anji"},
                                    {"supplier_phone", "0572-9"},
                                    {"supplier_contact", "Wu"},
                                    {"bank_name", ""},
                                    {"bank_number", "6222"},
                                    {"bank_account", "Anji Logistics Co"}};
// Fields start with "old" or "ICBC" so that a field left alone can be told from one that was
// filled or emptied. The names differ from the record's: address goes to carrier_address, and
// bank_name, bank_number and bank_account go to the bk_ fields.
const PartyValues kCarrierFields = {{"carrier_phone", "old"},   {"carrier_contact", "old"},
                                    {"carrier_address", "old"}, {"bk_name", "ICBC"},
                                    {"bk_number", "old"},       {"bk_account", "old"}};

TEST_F(PartyFillTest, ACarrierFillsItsContactOnlyInANewRecordAndItsBankByMode)
{
    struct Case {
        bool newRecord;
        PartyValues expected;
    };
    // The record's bank_name is empty. In a new record that empties bk_name; in a stored one
    // "ICBC" stays. The bank number 6222 is filled in both modes, while the carrier's phone and
    // address change only in the new record.
    const Case cases[] = {
        {true,
         {{"carrier_phone", "0572-5123366"},
          {"carrier_contact", "Xu Bin"},
          {"carrier_address", "Anji"},
          {"bk_name", ""},
          {"bk_number", "6222"},
          {"bk_account", "Anji Logistics Co"}}},
        {false,
         {{"carrier_phone", "old"}, {"carrier_address", "old"}, {"bk_name", "ICBC"}, {"bk_number", "6222"}}},
    };
    for (const Case& c : cases) {
        CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", {"carrier_name"}, kCarrierFields, c.newRecord);
        Choose(form, Pick(form, "carrier_name", kCarrierRecord));
        for (const auto& [name, value] : c.expected)
            EXPECT_STREQ(Value(form, name), value) << c.newRecord << " " << name;
    }
}

TEST_F(PartyFillTest, ASupplierTakesTheSupplierOrTheCarrierFieldsByTableAndClearingEmptiesThem)
{
    struct Case {
        const char* table;
        const char* phone;
    };
    // The record carries two phones, so the result shows which set was read: 0572-9 comes from the
    // supplier fields and 0572-5123366 from the carrier fields. The address is read from the same
    // field for all three tables.
    for (const Case& c : {Case{"RZ_TRANSPORT", "0572-9"}, Case{"RZ_SUPPLIER_STATEMENT", "0572-9"},
                          Case{"RZ_TMS_DISPATCH", "0572-5123366"}}) {
        CPartyFormDlg& form = Form(c.table, {"supplier"}, {{"supplier_phone", ""}, {"supplier_address", ""}});
        CControlItem* supplier = Pick(form, "supplier", kCarrierRecord);
        form.FillCarrierDetails(supplier);
        EXPECT_STREQ(Value(form, "supplier_phone"), c.phone) << c.table;
        EXPECT_STREQ(Value(form, "supplier_address"), "Anji") << c.table;
        // The supplier's contact has no field: it goes into the record.
        EXPECT_STREQ(form.m_record.GetValue("supplier_contact"),
                     CString(c.phone) == "0572-9" ? "Wu" : "Xu Bin");
        (void)static_cast<CMyComboBox*>(supplier->window)->SetCurSel(-1, FALSE);
        // With no entry selected the same method empties the fields, so one call serves both
        // choosing and clearing.
        form.FillCarrierDetails(supplier);
        EXPECT_STREQ(Value(form, "supplier_phone"), "") << c.table;
        EXPECT_STREQ(Value(form, "supplier_address"), "") << c.table;
    }
}

// The form edits a stored record, yet "139" replaces the old driver phone, unlike a carrier's
// phone on a shipping order. The record's "CCB" is not copied to bk_name, which keeps "ICBC".
TEST_F(PartyFillTest, OnADriverStatementTheCarrierFillsTheDriverAndPayeeAndNoBank)
{
    CPartyFormDlg& form = Form("RZ_DRAYAGE_STATEMENT", {"carrier_name"},
                               {{"driver_name", "kept"},
                                {"driver_idnumber", ""},
                                {"driver_phone", "old"},
                                {"dr_bank", ""},
                                {"dr_bk_account", ""},
                                {"bk_name", "ICBC"}},
                               false);
    CControlItem* carrier = Pick(form, "carrier_name",
                                 {{"carrier_name", "Wang"},
                                  {"driver_name", "Wang"},
                                  {"idnumber", "330102"},
                                  {"driver_phone", "139"},
                                  {"dr_bank", "ABC"},
                                  {"dr_bk_account", "Wang Jun"},
                                  {"bank_name", "CCB"}});
    Choose(form, carrier);
    const PartyValues filled = {{"driver_name", "kept"},       {"driver_idnumber", "330102"},
                                {"driver_phone", "139"},       {"dr_bank", "ABC"},
                                {"dr_bk_account", "Wang Jun"}, {"bk_name", "ICBC"}};
    for (const auto& [name, value] : filled)
        EXPECT_STREQ(Value(form, name), value) << name;
    (void)static_cast<CMyComboBox*>(carrier->window)->SetCurSel(-1, FALSE);
    form.FillCarrierDetails(carrier);
    for (const char* name : {"driver_idnumber", "driver_phone", "dr_bank", "dr_bk_account"})
        EXPECT_STREQ(Value(form, name), "") << name;
    // The driver's name is left alone in both directions: the choice did not replace it with
    // "Wang", and clearing the carrier does not empty it.
    EXPECT_STREQ(Value(form, "driver_name"), "kept");
}

TEST_F(PartyFillTest, DriverFieldsCanBeFilledOnlyWhereEmptyAndWithTheName)
{
    CPartyFormDlg& form = Form("RZ_TRANSPORT_ORDER", {},
                               {{"driver_name", ""}, {"driver_phone", "typed"}, {"vehicle_number", ""}});
    CRZTable record;
    record.SetValue("driver_name", "Li");
    record.SetValue("driver_phone", "139");
    record.SetValue("vehicle_number", "ZJ-A1");
    // With both flags TRUE the name is filled along with the other fields, and a field that
    // already has text, here the phone, is kept.
    form.FillDriverFields(&record, TRUE, TRUE);
    EXPECT_STREQ(Value(form, "driver_name"), "Li");
    EXPECT_STREQ(Value(form, "driver_phone"), "typed");
    EXPECT_STREQ(Value(form, "vehicle_number"), "ZJ-A1");
    // A null record empties the driver fields. With both flags FALSE the phone is cleared although
    // it has text, and the name is not touched.
    form.FillDriverFields(nullptr, FALSE, FALSE);
    EXPECT_STREQ(Value(form, "driver_phone"), "");
    EXPECT_STREQ(Value(form, "driver_name"), "Li");
}

TEST_F(PartyFillTest, AThirdPartySupplierAsksForItsContractCarriersInEditModesOnly)
{
    struct Case {
        bool editing;
        PartyValues values;
        std::vector<std::string> params; // empty: nothing sent
    };
    // project_type is on the form but empty, and the expected parameters do not contain it: an
    // empty value is left out, not sent as a blank.
    const Case cases[] = {
        {true,
         {{"project_name", "Haier"}, {"project_type", ""}},
         {"project_name=Haier", "supplier=Anji Logistics"}},
        {false, {{"project_name", "Haier"}, {"project_type", ""}}, {}},
    };
    for (const Case& c : cases) {
        CPartyFormDlg& form = Form("RZ_3PL_ORDER", {"supplier", "carrier_name"}, c.values);
        // Form sets one of the two flags in either mode, so viewing without editing has to be made
        // by resetting both after the form exists.
        if (!c.editing)
            form.m_editNew = form.m_editModify = 0;
        const int before = env.queries;
        CControlItem* supplier = Pick(form, "supplier", kCarrierRecord);
        // The carrier record has no "supplier" value, so the pick alone gives the field no name.
        // The text typed here is what the query sends as supplier=Anji Logistics.
        Type(form, "supplier", "Anji Logistics");
        Choose(form, supplier);
        ASSERT_EQ(env.queries - before, c.params.empty() ? 0 : 1) << c.editing;
        if (c.params.empty())
            continue;
        EXPECT_EQ(env.lastApi, "/api/queryCarrierContractCarrier");
        EXPECT_EQ(env.lastTag, "carrier_name");
        // Only the quiet bit is checked, so the query may carry other flags without failing the
        // test.
        EXPECT_EQ(env.lastFlags & kFlagQuiet, kFlagQuiet);
        EXPECT_EQ(LastParams(), c.params);
    }
}

TEST_F(PartyFillTest, TheGoodsHolderIsAskedOnlyForANewRecordWithRouteAndConsignor)
{
    struct Case {
        const char* name;
        bool useMeter;
        PartyValues values;
        std::vector<std::string> params; // empty: nothing sent
    };
    const PartyValues route = {{"origin_station", "Hangzhou"},
                               {"dest_station", "Beijing"},
                               {"consignor_name", "Tianhe"},
                               {"consignee_address", ""}};
    // The first three cases each lack one thing the query needs: the option, the consignor or the
    // destination. The consignee address is optional: when empty it is left out, and when present
    // it stands between dest_station and consignor_name.
    const Case cases[] = {
        {"without the meter option", false, route, {}},
        {"without a consignor",
         true,
         {{"origin_station", "Hangzhou"}, {"dest_station", "Beijing"}, {"consignor_name", ""}},
         {}},
        {"without a destination",
         true,
         {{"origin_station", "Hangzhou"}, {"dest_station", ""}, {"consignor_name", "T"}},
         {}},
        {"no consignee address",
         true,
         route,
         {"origin_station=Hangzhou", "dest_station=Beijing", "consignor_name=Tianhe", "company_id=1001",
          "department_id=18", "goods_name=Fridge", "rz_query_type=quotation|fee", "strict=1"}},
        {"with the consignee address",
         true,
         {{"origin_station", "Hangzhou"},
          {"dest_station", "Beijing"},
          {"consignor_name", "Tianhe"},
          {"consignee_address", "Chaoyang"}},
         {
             "origin_station=Hangzhou",
             "dest_station=Beijing",
             "consignee_address=Chaoyang",
             "consignor_name=Tianhe",
             "company_id=1001",
             "department_id=18",
             "goods_name=Fridge",
             "rz_query_type=quotation|fee",
             "strict=1",
         }},
    };
    for (const Case& c : cases) {
        // The option lives in the shared environment and outlasts a case, so each case sets it
        // again before making its form.
        env.options.useMeter = c.useMeter;
        CPartyFormDlg& form = Form("RZ_SHIPPING_ORDER", {}, c.values);
        // The holder has to be added for a query to go out at all; the bare form further down
        // shows that nothing is asked without it.
        form.AddHolderItem("goods_holder");
        const int before = env.queries;
        form.QueryGoodsHolder("Fridge");
        ASSERT_EQ(env.queries - before, c.params.empty() ? 0 : 1) << c.name;
        if (!c.params.empty()) {
            EXPECT_EQ(env.lastApi, "/api/queryRZSOrderGoodsList");
            EXPECT_EQ(env.lastTag, "goods_holder");
            EXPECT_EQ(LastParams(), c.params) << c.name;
        }
    }
    // A stored record, or a form without the holder, asks nothing.
    env.options.useMeter = true;
    // Each of these two forms fails one condition only: the first has the holder but is a stored
    // record, the second is a new record without the holder. The option and the route are present
    // for both.
    CPartyFormDlg& stored = Form("RZ_SHIPPING_ORDER", {}, route, false);
    stored.AddHolderItem("goods_holder");
    CPartyFormDlg& bare = Form("RZ_SHIPPING_ORDER", {}, route);
    // Counted after both forms are made, so only the two calls below can change the difference.
    const int before = env.queries;
    stored.QueryGoodsHolder("Fridge");
    bare.QueryGoodsHolder("Fridge");
    EXPECT_EQ(env.queries, before);
}

} // namespace
