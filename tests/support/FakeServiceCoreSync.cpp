/*
 * Answers the heartbeat, the address-book synchronisation and a set of reference lists. The
 * address book comes from fixed samples that no request changes: the request's "type" picks a
 * sample, then its live or deleted rows are cut down by a change-time watermark and paged. The
 * reference lists are read from the record store on each request, filtered by the fields their
 * table entry names, and then paged. Both entry points return an empty string for a request they
 * do not handle, while a handled one gets a JSON reply even when no row is left.
 */
#include "tests/support/FakeServiceCoreSync.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

using SyncRow = std::map<std::string, std::string>;

// Rereads the char8_t bytes of a u8 literal as char, because std::string cannot be built from
// char8_t directly.
std::string SyncText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// One kind of address-book record, with the "type" value that selects it. Live and deleted rows
// are kept apart because a request asks for one or the other, never both in one reply.
struct AddressBookSample {
    const char* type;
    std::vector<SyncRow> live;
    std::vector<SyncRow> deleted; // only their ids and change times are sent
};

SyncRow ConsignorNameRow(const char* id, const char8_t* name, const char8_t* contact, const char* phone,
                         const char8_t* address, const char* changed)
{
    return {{"id", id},
            {"company_id", "1001"},
            {"department_id", "7"},
            {"consignor_name", SyncText(name)},
            {"consignor_contact", SyncText(contact)},
            {"consignor_phone", phone},
            {"consignor_address", SyncText(address)},
            {"update_time", changed}};
}

// The consignor argument is the id of a consignor name row, and several contacts may share it:
// 7401 and 7402 both belong to 7301.
SyncRow ConsignorContactRow(const char* id, const char* consignor, const char8_t* contact, const char* phone,
                            const char8_t* address, const char* changed)
{
    return {{"id", id},
            {"consignor_id", consignor},
            {"consignor_contact", SyncText(contact)},
            {"consignor_phone", phone},
            {"consignor_address", SyncText(address)},
            {"update_time", changed}};
}

// A consignee is filed under a consignor, so 8301 carries consignor_id 7301. Its own contacts
// point back to it through consignee_id.
SyncRow ConsigneeNameRow(const char* id, const char* consignor, const char8_t* name, const char8_t* contact,
                         const char* phone, const char8_t* address, const char* changed)
{
    return {{"id", id},
            {"company_id", "1001"},
            {"department_id", "7"},
            {"consignor_id", consignor},
            {"consignee_name", SyncText(name)},
            {"consignee_contact", SyncText(contact)},
            {"consignee_phone", phone},
            {"consignee_address", SyncText(address)},
            {"update_time", changed}};
}

SyncRow ConsigneeContactRow(const char* id, const char* consignee, const char8_t* contact, const char* phone,
                            const char8_t* address, const char* changed)
{
    return {{"id", id},
            {"consignee_id", consignee},
            {"consignee_contact", SyncText(contact)},
            {"consignee_phone", phone},
            {"consignee_address", SyncText(address)},
            {"update_time", changed}};
}

// A deleted row still needs its change time, since the watermark filter reads that field from
// deleted rows as well.
SyncRow DeletedRow(const char* id, const char* changed)
{
    return {{"id", id}, {"is_deleted", "1"}, {"update_time", changed}};
}

// The samples are built on the first call and live until the program ends, so the references and
// row pointers taken from them while a page is built stay valid.
const std::vector<AddressBookSample>& AddressBookSamples()
{
    // The ids tie the four lists together, so changing one means changing the rows that refer to
    // it. Change times rise within each live list, and each deletion falls between them: with
    // watermark 1765886400, the consignor names give live row 7303 or deleted row 7288.
    static const std::vector<AddressBookSample> samples = {
        {"consignor_name",
         {ConsignorNameRow("7301", u8"杭州天禾电器有限公司", u8"陈立", "13805718821",
                           u8"杭州市余杭区良渚街道好运路18号", "1765800000"),
          ConsignorNameRow("7302", u8"宁波港城五金制品厂", u8"李建国", "13736051169",
                           u8"宁波市北仑区新碶街道明州路66号", "1765886400"),
          ConsignorNameRow("7303", u8"绍兴柯桥华纺布业", u8"王芳", "13989512277",
                           u8"绍兴市柯桥区轻纺城大道1208号", "1765972800")},
         {DeletedRow("7288", "1765900000")}},
        {"consignor_contact",
         {ConsignorContactRow("7401", "7301", u8"陈立", "13805718821", u8"杭州市余杭区良渚街道好运路18号",
                              "1765800000"),
          ConsignorContactRow("7402", "7301", u8"赵敏", "0571-88216630", u8"杭州市余杭区良渚街道好运路18号",
                              "1765886400"),
          ConsignorContactRow("7403", "7302", u8"李建国", "13736051169", u8"宁波市北仑区新碶街道明州路66号",
                              "1765972800")},
         {DeletedRow("7390", "1765900000")}},
        {"consignee_name",
         {ConsigneeNameRow("8301", "7301", u8"南京苏宁电器物流中心", u8"周敏", "13951608877",
                           u8"南京市栖霞区迈皋桥创业园8号", "1765800000"),
          ConsigneeNameRow("8305", "7302", u8"南京金盛五金城", u8"钱伟", "025-84561230",
                           u8"南京市鼓楼区中山北路219号", "1765972800")},
         {DeletedRow("8299", "1765900000")}},
        {"consignee_contact",
         {ConsigneeContactRow("8401", "8301", u8"周敏", "13951608877", u8"南京市栖霞区迈皋桥创业园8号",
                              "1765800000"),
          ConsigneeContactRow("8402", "8305", u8"钱伟", "025-84561230", u8"南京市鼓楼区中山北路219号",
                              "1765972800")},
         {}},
    };
    return samples;
}

// Empty or non-numeric text gives 0. Comparing change times as numbers also avoids text order, in
// which "999" would come after "1765800000".
long long SyncNumber(const std::string& text)
{
    return std::atoll(text.c_str());
}

// The records changed after the watermark (all without one), paged by "offset" and "rows".
std::string AddressBookPage(const AddressBookSample& sample, const CAPPParamItem& params)
{
    // Anything but "1", including a missing field, selects the live rows.
    const std::vector<SyncRow>& rows =
        params.GetChildValue("is_deleted") == "1" ? sample.deleted : sample.live;
    const std::string watermark = params.GetChildValue("update_time");
    std::vector<const SyncRow*> changed;
    for (const SyncRow& row : rows) {
        // The comparison is strict, so a row stamped exactly with the watermark is not sent again:
        // 1765886400 leaves out consignor 7302 and keeps 7303. The at() call throws if a row has
        // no update_time, so every sample row must carry one.
        if (watermark.empty() || SyncNumber(row.at("update_time")) > SyncNumber(watermark))
            changed.push_back(&row);
    }
    const long long offset = SyncNumber(params.GetChildValue("offset"));
    const long long asked = SyncNumber(params.GetChildValue("rows"));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    long long sent = 0;
    // The offset counts rows left after the watermark. With three such rows, offset 1 and rows 1,
    // only the second is sent. A negative offset, one past the end, or a missing "rows" (read as
    // 0) sends no items, yet the reply is still a success.
    for (long long i = offset; i >= 0 && i < static_cast<long long>(changed.size()) && sent < asked;
         ++i, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *changed[static_cast<size_t>(i)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    // The total counts all changed rows before paging, whereas "rows" above counts those in this
    // page, so the two differ when more remain.
    reply.AddChild("total", std::to_string(changed.size()));
    return reply.ToJson();
}

// A reference list: the texts a request sends narrow to the rows whose field holds them, the codes
// to the rows whose field is the code. Other fields sent (the department, the business a vehicle
// serves) are the service's to weigh and do not narrow here.
struct ReferenceList {
    const char* path;
    const StoreTable* table;
    std::vector<const char*> texts;
    std::vector<const char*> codes;
};

// Each path appears once, because the search stops at the first entry that matches. An empty text
// list means the rows are narrowed by codes alone.
const ReferenceList kReferenceLists[] = {
    {"/api/queryVehicleType", &kVehicleTypeRecords, {"name"}, {"id", "vehicle_type"}},
    {"/api/queryIFType", &kInterfaceTypeRecords, {"name"}, {"id", "code"}},
    {"/api/queryFeeType", &kFeeTypeRecords, {"name"}, {"id", "code"}},
    {"/api/queryUserPermission", &kPermissionRecords, {}, {"id", "name"}},
    {"/api/queryParamsSetting", &kParamsSettingRecords, {}, {"id", "name"}},
    {"/api/queryVehicleDriver",
     &kVehicleDriverRecords,
     {"driver_name", "vehicle_number"},
     {"vehicle_id", "driver_id"}},
};

// A row has to pass every field of both lists; the first mismatch drops it. The false argument
// marks the texts, which match on a part, while the codes use the default whole match.
bool Listed(const ReferenceList& list, const FakeRecordStore::Record& row, const CAPPParamItem& params)
{
    for (const char* field : list.texts)
        if (!store_replies::Matches(row, params, field, false))
            return false;
    for (const char* field : list.codes)
        if (!store_replies::Matches(row, params, field))
            return false;
    return true;
}

} // namespace

std::string ReferenceListAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    for (const ReferenceList& list : kReferenceLists) {
        if (path != list.path)
            continue;
        std::vector<FakeRecordStore::Record> rows;
        // The table is queried without conditions and narrowed here, and paging comes last, so the
        // offset counts matching rows and not all rows of the table.
        for (FakeRecordStore::Record& row : store.Query(*list.table, {}))
            if (Listed(list, row, params))
                rows.push_back(std::move(row));
        return store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"),
                                        store_replies::NumberOf(params, "rows"));
    }
    return {};
}

// The heartbeat gets the same reply whatever its parameters. An address-book request whose "type"
// has no sample falls through to the empty answer, just like an unrelated path.
std::string CoreSyncAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/heartBeat")
        return R"({"code":"0","msg":"ok"})";
    // The order-entry pickers ask the same path for other order types.
    if (path != "/api/queryHistory" || params.GetChildValue("order_type") != "shipping_order")
        return {};
    for (const AddressBookSample& sample : AddressBookSamples()) {
        if (params.GetChildValue("type") == sample.type)
            return AddressBookPage(sample, params);
    }
    return {};
}
