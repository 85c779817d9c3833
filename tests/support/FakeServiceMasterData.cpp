// The stand-in's master data on the record store: a Zhejiang trading company's customers (a
// virtual one, one whose warehouse rate ran out, switched-off ones), their interface records and
// the clean-up requests against their stock and goods; its carriers (one bound to a platform
// company, one no longer used), their interface records, and its suppliers. Every list reads the
// stored records, so a record saved, changed or deleted shows so on the next query and in every
// picker listing its kind; a request naming a record the store does not hold is refused, and a
// command the account lacks the right for too.

#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/FakeServiceReferenceLookups.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_parties
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

// One list for each kind of record the store is seeded with. They are built together because some
// rows copy names out of others: an interface record takes its customer's or carrier's name from
// the lists filled before it.
struct MasterSamples {
    std::vector<Record> carriers;
    std::vector<Record> companies;
    std::vector<Record> carrierInterfaces;
    std::vector<Record> suppliers;
    std::vector<Record> customers;
    std::vector<Record> interfaces;
    std::vector<Record> cleanups;
};

// A request's checks and writes go together.
std::mutex g_masterLock;

// Fills the fields that vary from the arguments and gives the rest shared values, so a special
// customer is made by overwriting fields of the returned row. Chinese text comes in as char8_t and
// passes through Utf8, while ids, codes and phone numbers are plain char.
Record SampleCustomer(const char* id, const char* code, const char8_t* name, const char8_t* shortName,
                      const char8_t* contact, const char* phone, const char* mobile, const char8_t* address)
{
    // Flags, rates and day counts are held as text like the other fields, so later overrides and
    // comparisons use "1" or "off", not numbers or booleans.
    return {{"id", id},
            {"company_id", "1001"},
            {"code", code},
            {"name", Utf8(name)},
            {"short_name", Utf8(shortName)},
            {"contact", Utf8(contact)},
            {"phone", phone},
            {"mobile", mobile},
            {"address", Utf8(address)},
            {"classify", "A"},
            {"credit", "1"},
            {"settlement_type", "monthly"},
            {"warehouse_charge_type", "1"},
            {"tax_rate", "9"},
            {"storage_price", "1.2"},
            {"mon_days", "30"},
            {"customer_state", "on"},
            {"is_virtual", "0"},
            {"rate_expires", "0"},
            {"s_dp_name", Utf8(u8"杭州总部")},
            {"created_time", "2026-03-02 09:15:00"}};
}

// The contact and the phone are each stored under two field names from one argument, so the two
// copies start out equal. The row starts valid and unbound: "is_invalid" is "0", "bind_company_id"
// is "0" and the company name is empty.
Record SampleCarrier(const char* id, const char* number, const char8_t* name, const char8_t* contact,
                     const char* phone, const char8_t* address, const char* type, const char* level)
{
    return {{"id", id},
            {"number", number},
            {"name", Utf8(name)},
            {"carrier_contact", Utf8(contact)},
            {"contact", Utf8(contact)},
            {"carrier_phone", phone},
            {"phone", phone},
            {"address", Utf8(address)},
            {"carrier_type", type},
            {"level", level},
            {"settlement_type", "monthly"},
            {"is_invalid", "0"},
            {"bind_company_id", "0"},
            {"bind_company_name", ""},
            {"department_id", "12"},
            {"created_time", "2026-05-11 14:30:00"}};
}

// Builds the lists in a fixed order. Rows are adjusted afterwards by their position, and the
// interface records read names from carriers[0] and customers[0], so a row put in front of the
// existing ones would shift those changes onto the wrong record.
MasterSamples SampleMasterData()
{
    MasterSamples books;
    books.carriers = {
        SampleCarrier("4101", "CYS001", u8"浙江安吉物流有限公司", u8"徐斌", "0572-5123366",
                      u8"湖州市安吉县递铺街道天目路155号", "line", "A"),
        SampleCarrier("4102", "CYS002", u8"上海佳吉快运", u8"朱红", "021-56781234",
                      u8"上海市青浦区华新镇华志路1688号", "express", "B"),
        SampleCarrier("4103", "CYS003", u8"德邦物流杭州分拨中心", u8"孙浩", "0571-88230011",
                      u8"杭州市余杭区仁和街道东安路9号", "line", "A"),
    };
    // SampleCarrier sets no bank fields, so these assignments add new keys to carrier 4101.
    // Carriers 4102 and 4103 have no such keys at all, which is different from having them empty.
    books.carriers[0]["bank_name"] = Utf8(u8"中国工商银行安吉支行");
    books.carriers[0]["bank_number"] = "1205280009200112233";
    books.carriers[0]["bank_account"] = Utf8(u8"浙江安吉物流有限公司");
    // One bound to its own company on the platform; one no longer used.
    books.carriers[0]["bind_company_id"] = "90017";
    // This has to stay the same text as the name of company 90017 below, because bindRZCarrier
    // copies the name from the company record and a seeded binding should look like one made by
    // that command.
    books.carriers[0]["bind_company_name"] = Utf8(u8"安吉物流（平台）");
    // Carrier 4103 is thus the one sample that deleteRZCarrier accepts straight after seeding.
    // 4101 and 4102 have to go through invalidRZCarrier first.
    books.carriers[2]["is_invalid"] = "1";
    // Suppliers are written out in full because their rows differ from a carrier's: the same value
    // stands under "number" and "code", and contact and phone are repeated under a "supplier_"
    // name. When editing one copy, change its twin too. 4203 is the invalidated one.
    books.suppliers = {
        {{"id", "4201"},
         {"company_id", "1001"},
         {"number", "GYS001"},
         {"code", "GYS001"},
         {"name", Utf8(u8"浙江通途运输有限公司")},
         {"supplier_type", "line"},
         {"level", "A"},
         {"supplier_contact", Utf8(u8"王强")},
         {"contact", Utf8(u8"王强")},
         {"supplier_phone", "0571-88230011"},
         {"phone", "0571-88230011"},
         {"mobile", "13906510022"},
         {"address", Utf8(u8"杭州市萧山区宁围街道通惠路300号")},
         {"is_invalid", "0"},
         {"bind_company_id", "90041"},
         {"department_id", "12"}},
        {{"id", "4202"},
         {"company_id", "1001"},
         {"number", "GYS002"},
         {"code", "GYS002"},
         {"name", Utf8(u8"金华速达货运代理部")},
         {"supplier_type", "express"},
         {"level", "B"},
         {"supplier_contact", Utf8(u8"赵凯")},
         {"contact", Utf8(u8"赵凯")},
         {"supplier_phone", "0579-82331900"},
         {"phone", "0579-82331900"},
         {"mobile", "13516891234"},
         {"address", Utf8(u8"金华市婺城区八一南街520号")},
         {"is_invalid", "0"},
         {"bind_company_id", "0"},
         {"department_id", "12"}},
        {{"id", "4203"},
         {"company_id", "1001"},
         {"number", "GYS003"},
         {"code", "GYS003"},
         {"name", Utf8(u8"上海申联物流有限公司")},
         {"supplier_type", "line"},
         {"level", "C"},
         {"supplier_contact", Utf8(u8"孙丽")},
         {"contact", Utf8(u8"孙丽")},
         {"supplier_phone", "021-56781234"},
         {"phone", "021-56781234"},
         {"mobile", "13817745566"},
         {"address", Utf8(u8"上海市宝山区沪太路2999号")},
         {"is_invalid", "1"},
         {"bind_company_id", ""},
         {"department_id", "12"}},
    };
    // The companies a carrier may be bound to. The bind command looks the sent id up here, so
    // 90021 is accepted, while an id that has no row in this list is refused with code 400.
    books.companies = {
        {{"id", "90017"}, {"name", Utf8(u8"安吉物流（平台）")}},
        {{"id", "90021"}, {"name", Utf8(u8"佳吉快运上海有限公司")}},
        {{"id", "90022"}, {"name", Utf8(u8"佳吉快运杭州分公司")}},
        {{"id", "90035"}, {"name", Utf8(u8"德邦物流股份有限公司")}},
    };
    // The first four customers are changed by index right below, [1] being 3102, [2] 3103 and [3]
    // 3104. Further customers are appended after them, which keeps those positions valid.
    books.customers = {
        SampleCustomer("3101", "KH001", u8"杭州天禾电器有限公司", u8"天禾电器", u8"陈立", "0571-86701234",
                       "13805718821", u8"杭州市余杭区良渚街道好运路18号"),
        SampleCustomer("3102", "KH002", u8"义乌市恒丰小商品贸易公司", u8"恒丰小商品", u8"周敏",
                       "0579-85523366", "13957912240", u8"义乌市福田街道商城大道88号"),
        SampleCustomer("3103", "KH003", u8"宁波港城五金制品厂", u8"港城五金", u8"李建国", "0574-87791155",
                       "13736051169", u8"宁波市北仑区新碶街道明州路66号"),
        SampleCustomer("3104", "KH004", u8"绍兴柯桥锦纶纺织有限公司", u8"锦纶纺织", u8"吴倩", "0575-84120870",
                       "15857523316", u8"绍兴市柯桥区笛扬路1217号"),
    };
    // A customer kept only for bookings of the company itself; one whose warehouse rate ran
    // out two days ago and who no longer trades; one switched off.
    books.customers[1]["is_virtual"] = "1";
    books.customers[1]["rate_expires"] = "1";
    // With the state "off", 3103 and 3104 give a query on "customer_state" something to tell apart
    // from the customers SampleCustomer leaves "on".
    books.customers[2]["customer_state"] = "off";
    books.customers[2]["rate_expires"] = "2";
    books.customers[3]["customer_state"] = "off";
    // Replaces the department name that SampleCustomer gives by default, so the samples cover two
    // departments. This is the same field that sdpRZCustomer rewrites.
    books.customers[3]["s_dp_name"] = Utf8(u8"义乌分部");
    // The warehouse's customers, whose stock, rates, goods and orders name them by these ids: the
    // customer page lists them, the warehouse's customer picker offers them, a warehouse order
    // reads the handling rates of its customer from them (海润 has none of its own) and a new
    // invoice the titles they invoice under (恒达 a second one for its branch).
    books.customers.push_back({{"id", "3001"},
                               {"company_id", "1001"},
                               {"code", "KH3001"},
                               {"name", Utf8(u8"杭州恒达纺织有限公司")},
                               {"contact", Utf8(u8"林晓燕")},
                               {"phone", "0571-86912345"},
                               {"mobile", "13906517733"},
                               {"address", Utf8(u8"杭州市钱塘区下沙街道11号大街260号")},
                               {"is_virtual", "0"},
                               {"loading_rate", "13.5"},
                               {"unloading_rate", "12"},
                               {"forklift_rate", "6.5"},
                               {"forklift_u_rate", "7"},
                               {"department_id", "12"},
                               {"invoice_title", Utf8(u8"杭州恒达纺织有限公司")},
                               {"tax_number", "91330104MA2H3K7Q5X"},
                               {"invoice_title2", Utf8(u8"杭州恒达纺织有限公司萧山分公司")},
                               {"tax_number2", "91330109MA2KD61E3N"}});
    // The rate fields are present but empty, so a reader of this customer meets blank text, not
    // "0". The first invoice title is blank as well while the second is filled, which covers a
    // customer whose usable title is not the first one. Having no short name, 3001 and 3002 are
    // found by "name" alone.
    books.customers.push_back({{"id", "3002"},
                               {"company_id", "1001"},
                               {"code", "KH3002"},
                               {"name", Utf8(u8"宁波海润电器有限公司")},
                               {"contact", Utf8(u8"周海")},
                               {"phone", "0574-86223344"},
                               {"mobile", "13857421108"},
                               {"address", Utf8(u8"宁波市鄞州区首南街道天童南路588号")},
                               {"is_virtual", "0"},
                               {"loading_rate", ""},
                               {"unloading_rate", ""},
                               {"forklift_rate", ""},
                               {"forklift_u_rate", ""},
                               {"department_id", "12"},
                               {"invoice_title", ""},
                               {"tax_number", ""},
                               {"invoice_title2", Utf8(u8"宁波海润电器有限公司")},
                               {"tax_number2", "91330206MA2CJ8L21P"}});
    // The warehouse's other customers, whose stock-in and stock-out orders (those the write-off
    // list's samples hold among them) name them by these ids.
    for (Record customer :
         {SampleCustomer("3003", "KH3003", u8"绍兴永盛化纤厂", u8"永盛化纤", u8"钱永盛", "0575-85126630",
                         "13905756612", u8"绍兴市柯桥区齐贤街道化纤路21号"),
          SampleCustomer("3004", "KH3004", u8"嘉兴佳禾食品有限公司", u8"佳禾食品", u8"沈佳", "0573-82210568",
                         "13857361205", u8"嘉兴市南湖区凌公塘路1688号"),
          SampleCustomer("3005", "KH3005", u8"湖州丝路家纺有限公司", u8"丝路家纺", u8"费丽娟",
                         "0572-22981170", "13735218844", u8"湖州市吴兴区织里镇珍贝路95号"),
          SampleCustomer("3006", "KH3006", u8"金华鼎力五金制品厂", u8"鼎力五金", u8"楼鼎", "0579-82776032",
                         "13967906631", u8"金华市婺城区五金工业园12号"),
          SampleCustomer("3007", "KH3007", u8"义乌小商品贸易中心", u8"义乌小商品", u8"金晓红",
                         "0579-85190326", "13967916650", u8"义乌市稠城街道工人北路1028号"),
          SampleCustomer("3008", "KH3008", u8"绍兴轻纺城布业", u8"轻纺城布业", u8"陶建平", "0575-84117752",
                         "13705751138", u8"绍兴市柯桥区轻纺城大道1099号"),
          SampleCustomer("3009", "KH3009", u8"宁波港丰五金", u8"港丰五金", u8"邬国强", "0574-86881209",
                         "13805749927", u8"宁波市北仑区大碶街道黄山西路77号")}) {
        // SampleCustomer leaves out the department id, so it is added here to match 3001 and 3002.
        // The loop variable is a copy on purpose: elements of a braced list are const and could be
        // neither changed nor moved from.
        customer["department_id"] = "12";
        books.customers.push_back(std::move(customer));
    }
    // The carrier side's customer whose T orders name it by this id.
    books.customers.push_back(SampleCustomer("3010", "KH3010", u8"嘉兴华通五金制品有限公司", u8"华通五金",
                                             u8"孙海", "0573-83361250", "13757368810",
                                             u8"嘉兴市秀洲区洪合镇华通路12号"));
    // The customer is named twice, by the literal id 3101 and by the name read from customers[0].
    // Both must point at the same row, and this has to come after the customers are filled, since
    // indexing an empty vector is undefined. The carrier interface below depends on carriers[0]
    // being 4101 in the same way.
    books.interfaces = {
        {{"id", "7101"},
         {"customer_id", "3101"},
         {"customer_name", books.customers[0]["name"]},
         {"if_type", "DEBANG"},
         {"if_open", "1"},
         {"if_host", "dpapi.deppon.com"},
         {"if_port", "443"},
         {"if_appid", "TH20260311"},
         {"if_appkey", "9f3c1a77e2"},
         {"if_account", "tianhe_wh"},
         {"if_passwd", "Th#2026pw"},
         {"if_param1", "DB0571882"},
         {"is_get_order", "1"},
         {"is_back_track", "1"},
         {"department_id", "7"}},
    };
    // A carrier's courier interface: its own credentials and the account its collections go to.
    books.carrierInterfaces = {
        {{"id", "7201"},
         {"carrier_id", "4101"},
         {"carrier_name", books.carriers[0]["name"]},
         {"if_type", "ZHANYAN"},
         {"if_open", "1"},
         {"if_host", "open.zhanyan56.com"},
         {"if_port", "8443"},
         {"if_appid", "ZY0571003"},
         {"if_appkey", "c7e1b2d94a"},
         {"if_account", "anji_wl"},
         {"if_passwd", "Aj#2026zy"},
         {"if_param3", "https://tms.anji56.com/zy/back"},
         {"if_bank_account", "6222021202009988776"},
         {"if_bank_name", Utf8(u8"中国工商银行安吉支行")},
         {"is_sms", "1"},
         {"department_id", "7"}},
    };
    // The requests name their customer by id alone. Both belong to switched-off customers, 3104
    // and 3103, and their two different states give the restore command different starting points.
    books.cleanups = {
        {{"id", "8801"},
         {"number", "CL20261201001"},
         {"clean_type", "I"},
         {"clean_status", "E"},
         {"customer_id", "3104"},
         {"op_name", Utf8(u8"王晓明")},
         {"op_time", "2026-12-01 10:20:00"},
         {"remark", Utf8(u8"停止合作，清空库存")},
         {"created_time", "2026-12-01 10:20:00"}},
        {{"id", "8802"},
         {"number", "CL20261128002"},
         {"clean_type", "G"},
         {"clean_status", "D"},
         {"customer_id", "3103"},
         {"op_name", Utf8(u8"王晓明")},
         {"op_time", "2026-11-28 16:05:00"},
         {"remark", Utf8(u8"货品资料重建")},
         {"created_time", "2026-11-28 16:05:00"}},
    };
    return books;
}

// Maps a request path to the right it needs. A path absent from the table, such as a query or the
// insert and update of a customer, carrier or supplier, is answered without asking for a right.
// The table is a function-local static, whose first construction is thread-safe; that matters
// because it is read before g_masterLock is taken.
const std::map<std::string, std::string>& MasterGuards()
{
    // A right's name can't be worked out from its path: deleteRZCarrier needs "rz_carrier_delete",
    // but deleteRZSupplier needs "supplier_delete" without the prefix. A new command therefore
    // needs its own entry.
    static const std::map<std::string, std::string> guards = {
        {"/api/deleteRZCustomer", "rz_customer_delete"}, {"/api/sdpRZCustomer", "rz_customer_sdp"},
        {"/api/recalcStorageFee", "recalc_storage_fee"}, {"/api/v1/cleanup/insert", "cleanup_insert"},
        {"/api/v1/cleanup/delete", "cleanup_delete"},    {"/api/v1/cleanup/restore", "cleanup_restore"},
        {"/api/setCustomerIF", "customer_if_set"},       {"/api/invalidRZCarrier", "rz_carrier_invalid"},
        {"/api/deleteRZCarrier", "rz_carrier_delete"},   {"/api/bindRZCarrier", "rz_carrier_bind"},
        {"/api/unbindRZCarrier", "rz_carrier_unbind"},   {"/api/setCarrierIF", "carrier_if_set"},
        {"/api/invalidRZSupplier", "supplier_invalid"},  {"/api/deleteRZSupplier", "supplier_delete"},
    };
    return guards;
}

// Turns a code and a Chinese message into a refusal reply. The checks below rely on the result
// being non-empty, as they use an empty string to say that a record may be changed or removed.
std::string Refused(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, Utf8(message));
}

// A field written by a change: the sent item's value of it.
master_store::Change SentField(const char* field)
{
    // The lambda captures the pointer, not the text behind it, so the argument must outlive the
    // returned function. A string literal, as used for "s_dp_name", does.
    return [field](const Record&, const CAPPParamItem& sent) {
        return Record{{field, sent.GetChildValue(field)}};
    };
}

// Gives the same fixed fields whatever the held record or the sent item contains. They are
// captured by value, so the returned function keeps its own copy after the argument is gone.
master_store::Change Sets(Record fields)
{
    return [fields](const Record&, const CAPPParamItem&) { return fields; };
}

// A typed name finds the customers whose name or short name holds it; the other conditions the
// look-ups send narrow as the service narrows them.
bool CustomerWanted(const Record& row, const CAPPParamItem& params)
{
    // The typed text is searched for as UTF-8 bytes, so letter case and spacing have to agree. For
    // example "小商品" finds 3102 and 3007, and an empty name leaves this condition out.
    const std::string name = params.GetChildValue("name");
    // The brackets around the three name tests are needed because && binds tighter than ||.
    // Without them a hit on "name" would accept the row whatever its id, code or state.
    return Matches(row, params, "id") && Matches(row, params, "code", false) &&
           (name.empty() || Field(row, "name").find(name) != std::string::npos ||
            Field(row, "short_name").find(name) != std::string::npos) &&
           Matches(row, params, "is_virtual") && Matches(row, params, "customer_state");
}

// The service binds a carrier only to a company it knows, and deletes only invalidated carriers.
std::string CarrierAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // A carrier's row names it under "carrier_name" too, as its contact and phone stand under
    // both names: the contract editor's carrier box reads that name.
    if (path == "/api/queryRZCarrier") {
        // The rows are gathered here instead of through List because they need an extra field, and
        // the condition passed to List merely accepts or rejects a row it sees as const.
        std::vector<Record> rows;
        for (Record& row : store.Query(kCarrierRecords, {}))
            if (Matches(row, params, "id") && Matches(row, params, "is_invalid")) {
                // Filled in at query time from "name", so after updateRZCarrier changes the name
                // the next list shows the new one under both fields. It must come before the move
                // on the next line, which empties the row.
                row["carrier_name"] = Field(row, "name");
                rows.push_back(std::move(row));
            }
        return master_store::ListOf(store, rows, params);
    }
    // Insert and update share one path. The two values handed to Save describe a carrier that is
    // valid and unbound, the same state SampleCarrier starts from.
    if (path == "/api/insertRZCarrier" || path == "/api/updateRZCarrier")
        return master_store::Save(store, kCarrierRecords, params,
                                  {{"is_invalid", "0"}, {"bind_company_id", "0"}});
    if (path == "/api/invalidRZCarrier")
        return master_store::ChangeAll(store, kCarrierRecords, params, Sets({{"is_invalid", "1"}}));
    if (path == "/api/deleteRZCarrier")
        return master_store::RemoveAll(store, kCarrierRecords, params, [](const Record& held) {
            // An empty string lets the removal go on, and any other text is the refusal to send.
            // Straight after seeding, 4103 passes and 4101 gets code 400.
            return Field(held, "is_invalid") == "1" ? std::string()
                                                    : Refused("400", u8"承运商未作废，不能删除");
        });
    // Binding uses two functions: the first works out the fields to write, the second decides
    // whether the held carrier may be bound. For carrier 4102 sent with company 90021, the fields
    // become "90021" and "佳吉快运上海有限公司".
    if (path == "/api/bindRZCarrier") {
        return master_store::ChangeAll(
            store, kCarrierRecords, params,
            [&store](const Record&, const CAPPParamItem& sent) {
                // The result of Find is dereferenced without a test, which relies on the check
                // below having turned away an unknown company. Don't drop or loosen that check
                // alone. The name comes from the company record, so a name sent by the client has
                // no effect.
                const std::string company = sent.GetChildValue("bind_company_id");
                return Record{{"bind_company_id", company},
                              {"bind_company_name", Field(*store.Find(kCompanyRecords, company), "name")}};
            },
            [&store, &params](const Record& held) {
                // The check is given the held record but not the item sent for it, so it looks
                // that item up again by id. If there is none, the company id stays empty, no
                // seeded company has that id, and the binding is refused.
                const CAPPParamItem* items = params.FindChild("items");
                const CAPPParamItem* sent =
                    items != nullptr ? items->FindChildWhere("id", Field(held, "id")) : nullptr;
                const std::string company =
                    sent != nullptr ? sent->GetChildValue("bind_company_id") : std::string();
                return store.Find(kCompanyRecords, company) ? std::string()
                                                            : Refused("400", u8"绑定的公司不存在");
            });
    }
    // The id and the name are reset together so that no company name is left beside an id of "0".
    // There is no condition, and unbinding a carrier that is already unbound writes the values it
    // has.
    if (path == "/api/unbindRZCarrier")
        return master_store::ChangeAll(store, kCarrierRecords, params,
                                       Sets({{"bind_company_id", "0"}, {"bind_company_name", ""}}));
    // Supplies the companies to choose from before binding; it reads the same records the bind
    // check searches, so an id listed here is one that check accepts.
    if (path == "/api/queryCompanyInfo")
        return master_store::List(store, kCompanyRecords, params, [&params](const Record& row) {
            return Matches(row, params, "name", false);
        });
    // Interface records are picked by the carrier they belong to, not by their own id: 4101 leads
    // to record 7201.
    if (path == "/api/queryRZCarrierIF")
        return master_store::List(store, kCarrierInterfaceRecords, params, [&params](const Record& row) {
            return Matches(row, params, "carrier_id");
        });
    if (path == "/api/setCarrierIF")
        return master_store::Save(store, kCarrierInterfaceRecords, params);
    // Empty means that the path is not a carrier command. MasterDataAnswer then tries the next
    // group, so a handled path must give back some text even when it finds no rows.
    return {};
}

// Follows the carrier commands with two differences: there is no binding, and removal has no
// condition, so a supplier can be deleted without being invalidated first.
std::string SupplierAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZSupplier")
        return master_store::List(store, kSupplierRecords, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "is_invalid");
        });
    if (path == "/api/insertRZSupplier" || path == "/api/updateRZSupplier")
        return master_store::Save(store, kSupplierRecords, params, {{"is_invalid", "0"}});
    // Marks the record and keeps it in the store, so a query asking for "is_invalid" as "1" can
    // still list it.
    if (path == "/api/invalidRZSupplier")
        return master_store::ChangeAll(store, kSupplierRecords, params, Sets({{"is_invalid", "1"}}));
    if (path == "/api/deleteRZSupplier")
        return master_store::RemoveAll(store, kSupplierRecords, params);
    return {};
}

// The customers, their interfaces and clean-up requests.
std::string CustomerAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZCustomer")
        return master_store::List(store, kCustomerRecords, params,
                                  [&params](const Record& row) { return CustomerWanted(row, params); });
    // The company id handed to Save is the one the sample customers carry. The state and the
    // virtual flag stand for an active, ordinary customer.
    if (path == "/api/insertRZCustomer" || path == "/api/updateRZCustomer")
        return master_store::Save(store, kCustomerRecords, params,
                                  {{"company_id", "1001"}, {"customer_state", "on"}, {"is_virtual", "0"}});
    if (path == "/api/deleteRZCustomer")
        return master_store::RemoveAll(store, kCustomerRecords, params);
    // The department name is read from the sent item, not fixed for the whole request, and no
    // other sent field is written.
    if (path == "/api/sdpRZCustomer")
        return master_store::ChangeAll(store, kCustomerRecords, params, SentField("s_dp_name"));
    // Works on the first item alone. Its id is checked before the job starts, so a missing or
    // unknown customer gets a refusal and leaves no job behind.
    if (path == "/api/recalcStorageFee") {
        const CAPPParamItem* items = params.FindChild("items");
        // Both tests must come before the [0], since "items" may be absent or present with nothing
        // in it. Either way the id ends up empty and is reported as a missing field.
        const std::string id = items != nullptr && !items->children.empty()
                                   ? items->children[0]->GetChildValue("id")
                                   : std::string();
        if (id.empty())
            return FakeRecordStore::MissingField(kCustomerRecords, "id");
        if (!store.Find(kCustomerRecords, id))
            return FakeRecordStore::UnknownRecord(kCustomerRecords, id);
        // The customer's id is part of the job's key, so jobs for different customers stay apart:
        // 3001 gives "customer-storage-3001".
        return StartLongJob(store, "customer-storage-" + id, "20");
    }
    // Can be narrowed by the record's own id or by its customer; 7101 and customer 3101 lead to
    // the same sample.
    if (path == "/api/queryRZCustomerIF")
        return master_store::List(store, kCustomerInterfaceRecords, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "customer_id");
        });
    if (path == "/api/setCustomerIF")
        return master_store::Save(store, kCustomerInterfaceRecords, params);
    // Unlike the other lists here, this one passes no row condition.
    if (path == "/api/v1/cleanup/query")
        return master_store::List(store, kCleanupRecords, params, {});
    if (path == "/api/v1/cleanup/insert") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* sent =
            items != nullptr && !items->children.empty() ? items->children[0].get() : nullptr;
        const std::string customer = sent != nullptr ? sent->GetChildValue("customer_id") : std::string();
        // A customer id that was sent must exist, so a request can't be stored against an unknown
        // customer. An empty one is not judged here and goes on to Save.
        if (!customer.empty() && !store.Find(kCustomerRecords, customer))
            return FakeRecordStore::UnknownRecord(kCustomerRecords, customer);
        // The operator and the times are constants, not read from the clock, so what is handed to
        // Save is the same on each run.
        const std::string saved = master_store::Save(store, kCleanupRecords, params,
                                                     {{"op_name", Utf8(u8"王晓明")},
                                                      {"op_time", "2026-12-20 09:00:00"},
                                                      {"created_time", "2026-12-20 09:00:00"}});
        return saved;
    }
    if (path == "/api/v1/cleanup/delete")
        return master_store::RemoveAll(store, kCleanupRecords, params);
    // Writes "R" whatever state the request was in, so 8801 and 8802 end up alike. The record
    // itself stays in the store.
    if (path == "/api/v1/cleanup/restore")
        return master_store::ChangeAll(store, kCleanupRecords, params, Sets({{"clean_status", "R"}}));
    return {};
}

} // namespace master_parties

// Builds the samples once and hands each list to the store under its own kind. It does not take
// g_masterLock, so a caller has to make sure that no request is being answered meanwhile.
void SeedMasterData(FakeRecordStore& store)
{
    using namespace master_parties;
    const MasterSamples samples = SampleMasterData();
    master_store::Adopt(store, kCustomerRecords, samples.customers);
    master_store::Adopt(store, kCustomerInterfaceRecords, samples.interfaces);
    master_store::Adopt(store, kCleanupRecords, samples.cleanups);
    master_store::Adopt(store, kCarrierRecords, samples.carriers);
    master_store::Adopt(store, kCompanyRecords, samples.companies);
    master_store::Adopt(store, kCarrierInterfaceRecords, samples.carrierInterfaces);
    master_store::Adopt(store, kSupplierRecords, samples.suppliers);
}

// Checks the account's right, takes the lock, then offers the path to the carrier, supplier and
// customer groups in turn. The first non-empty text is the reply. The groups share no path, so
// their order does not affect the result.
std::string FakeService::MasterDataAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace master_parties;
    // The iterator is compared with end() from a second call, which works because MasterGuards
    // returns a reference to one static map.
    const auto guard = MasterGuards().find(path);
    // The end() test must come first, as it keeps guard->second from being read for a path without
    // an entry. A refusal here leaves before the lock and the store are touched.
    if (guard != MasterGuards().end() && RightWithheld(guard->second))
        return Refused("403", u8"没有该操作的权限");
    // Held until the function returns, on whichever path. Binding depends on it: the company found
    // by the check must still be there when the change reads its name.
    std::lock_guard<std::mutex> lock(g_masterLock);
    FakeRecordStore& store = RecordStore();
    if (std::string carrier = CarrierAnswer(store, path, params); !carrier.empty())
        return carrier;
    if (std::string supplier = SupplierAnswer(store, path, params); !supplier.empty())
        return supplier;
    // The last group's answer is passed on as it is, so an empty result tells the caller that none
    // of the three groups knows the path.
    return CustomerAnswer(store, path, params);
}
