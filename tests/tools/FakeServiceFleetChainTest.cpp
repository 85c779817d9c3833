// The fleet manager's books in the stand-in's one set of books: a vehicle entered at the register
// waits for dispatch, a dispatch order takes it out and its arrival lets it wait again, a fuel
// record names it, an accident is entered for it and goes through its checks; each refusal leaves
// the books as they were.

#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fleet_chain_test
{

using chain_replies::U8;

// Gives three different answers: "(none)" when the table holds no record with that id, an empty
// string when the record is there without the field, and the stored value otherwise. A test can
// therefore tell a deleted record from one whose field was not set, but not an absent field from
// an empty one.
std::string FieldOf(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// Asks the store by plate, not by id, and reads the first match, so it suits plates that stand
// once in the register. "(none)" means that no vehicle carries the plate, which is how a test
// shows that a vehicle is gone.
std::string StateOfPlate(FakeService& fake, const std::string& plate)
{
    const auto found = fake.RecordStore().Query(kVehicleRecords, {{"vehicle_number", {plate}}});
    return found.empty() ? "(none)" : found.front().at("vehicle_state");
}

using chain_replies::Listed;

// The whole value must match, not a part of it: "浙A1F" is not found in a reply that lists
// "浙A1F990". A reply without rows simply gives false.
bool Lists(const CAPPParamItem& reply, const char* field, const std::string& value)
{
    const std::vector<std::string> values = Listed(reply, field);
    return std::find(values.begin(), values.end(), value) != values.end();
}

// 派车's list as the page asks it, and the fleet pages' picker of line vehicles.
constexpr const char* kWaiting = R"({"vehicle_state":"waiting","offset":"0","rows":"40"})";
constexpr const char* kPicker =
    R"({"vehicle_business_type":"line","rz_query_type":"driver","department_id":"12"})";

// The body says "working" on purpose: the tests expect "waiting" after the insert, which shows
// that the service sets the state and ignores the one sent. The plate is pasted into the JSON
// unescaped, so it must hold no quote or backslash. An empty plate still makes well-formed JSON,
// which the 400 case relies on.
std::string NewVehicle(const std::string& plate)
{
    return U8(u8R"({"items":[{"id":"","vehicle_number":")") + plate +
           U8(u8R"(","driver_name":"吴国平","driver_phone":"13858001234","line":"杭州-南京","vehicle_state":"working"}]})");
}

// One item per plate, with iseq counted from 1: two plates give iseq "1" and "2", with a comma
// before the second item. No driver and no vehicle id are sent, so whatever the stored order holds
// of them was filled in by the service. A list with one empty string makes one item without a
// plate, not an empty batch.
std::string Dispatch(const std::vector<std::string>& plates)
{
    std::string items;
    for (size_t i = 0; i < plates.size(); ++i)
        items += std::string(i > 0 ? "," : "") + R"({"vehicle_number":")" + plates[i] + R"(","iseq":")" +
                 std::to_string(i + 1) + R"(","department_id":"12","d_type":"1"})";
    return R"({"items":[)" + items + "]}";
}

// The body for the calls that move or delete records by id. Several ids make one batch, which the
// refusal tests use to put a valid record in front of one that must be refused.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

// The figures agree with each other: 120 at 7.5 makes 900. Neither a vehicle id nor a department
// is sent, so the test can check that both are filled in from the vehicle that the plate names.
std::string Fuel(const std::string& plate)
{
    return U8(u8R"({"items":[{"id":"","card_number":"1000113300012345678","vehicle_number":")") + plate +
           U8(u8R"(","driver_name":"吴国平","quantity":"120","price":"7.5","amount":"900","fuel_time":"2026-12-19 11:00:00","gas_station":"中石化下沙加油站"}]})");
}

// Follows one vehicle and one order through the calls in sequence. Every step needs the state left
// by the step before it, so they can't be reordered, and the ASSERT on a reply's code ends the
// test before later steps run on a vehicle or order that was not made.
TEST(FakeServiceFleetChain, ANewVehicleWaitsGoesOutOnADispatchOrderAndWaitsAgainOnceItArrives)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    const auto entered = Ask(fake, "/api/insertVehicle", NewVehicle(plate));
    ASSERT_EQ(entered->GetChildValue("code"), "0");
    const std::string vehicle = Listed(*entered, "id").front();
    // The first vehicle entered into fresh books gets this id. Entering another vehicle earlier in
    // the test would shift it.
    EXPECT_EQ(vehicle, "8201");
    EXPECT_EQ(StateOfPlate(fake, plate), "waiting");
    // The register, 派车 and the fleet's pickers read the one vehicle.
    EXPECT_TRUE(Lists(*Ask(fake, "/api/queryVehicle", R"({"rz_query_type":"driver|location"})"),
                      "vehicle_number", plate));
    EXPECT_TRUE(Lists(*Ask(fake, "/api/queryVehicle", kWaiting), "vehicle_number", plate));
    EXPECT_TRUE(Lists(*Ask(fake, "/api/queryVehicle", kPicker), "vehicle_number", plate));

    const auto dispatched = Ask(fake, "/api/insertRZDispatch", Dispatch({plate}));
    ASSERT_EQ(dispatched->GetChildValue("code"), "0") << dispatched->ToJson();
    const std::string order = Listed(*dispatched, "id").front();
    EXPECT_EQ(Listed(*dispatched, "number").front(), "PD2612190001");
    EXPECT_EQ(Listed(*dispatched, "iseq").front(), "1");
    EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, order, "dispatch_state"), "working");
    // The dispatch body named just the plate, so the driver comes from the vehicle. The field
    // changes its name on the way: the vehicle's driver_phone becomes the order's driver_mobile.
    EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, order, "driver_name"), U8(u8"吴国平"));
    EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, order, "driver_mobile"), "13858001234");
    EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, order, "vehicle_id"), vehicle);
    EXPECT_EQ(StateOfPlate(fake, plate), "working");
    // The same question listed this plate before the dispatch. A vehicle that stayed in the
    // waiting list could be picked for a second order, which the service refuses with 409.
    EXPECT_FALSE(Lists(*Ask(fake, "/api/queryVehicle", kWaiting), "vehicle_number", plate));
    EXPECT_TRUE(
        Lists(*Ask(fake, "/api/queryRZDispatch", R"({"offset":"0","rows":"40"})"), "number", "PD2612190001"));

    const auto fuelled = Ask(fake, "/api/insertFuelList", Fuel(plate));
    ASSERT_EQ(fuelled->GetChildValue("code"), "0") << fuelled->ToJson();
    const std::string fuel = Listed(*fuelled, "id").front();
    // The fuel record was sent with a plate alone; the service looks the vehicle up and stores its
    // id and its department's name.
    EXPECT_EQ(FieldOf(fake, kFuelRecords, fuel, "vehicle_id"), vehicle);
    EXPECT_EQ(FieldOf(fake, kFuelRecords, fuel, "department_name"), U8(u8"杭州顺达物流"));
    // Stored as it was sent, "900" and not "900.00", unlike the accident's difference, which the
    // service works out and writes with two decimals.
    EXPECT_EQ(FieldOf(fake, kFuelRecords, fuel, "amount"), "900");
    EXPECT_TRUE(Lists(*Ask(fake, "/api/queryFuelList", R"({"offset":"0","rows":"40"})"), "id", fuel));

    // One call changes two records: the order becomes "arrived" and its vehicle goes back to
    // "waiting". Both are checked, since either could be forgotten without the other showing it.
    ASSERT_EQ(Ask(fake, "/api/arrivedRZDispatch", Ids({order}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, order, "dispatch_state"), "arrived");
    EXPECT_EQ(StateOfPlate(fake, plate), "waiting");
    EXPECT_TRUE(Lists(*Ask(fake, "/api/queryVehicle", kWaiting), "vehicle_number", plate));
    // Its arrival taken back sends it out again.
    ASSERT_EQ(Ask(fake, "/api/unarrivedRZDispatch", Ids({order}))->GetChildValue("code"), "0");
    // Taking the arrival back works here because the vehicle is still waiting. Had it gone out
    // again in between, the call would be refused with 409, as the refusal test shows for 78003.
    EXPECT_EQ(StateOfPlate(fake, plate), "working");
}

TEST(FakeServiceFleetChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string waiting = U8(u8"浙A5C318");
    const std::string out = U8(u8"浙A2H770");
    // Sends one vehicle out before the cases are built, so that they have a plate that is already
    // out and an order that is still working. The other plate stays waiting and serves as the
    // valid half of the mixed batches.
    ASSERT_EQ(Ask(fake, "/api/insertRZDispatch", Dispatch({out}))->GetChildValue("code"), "0");
    const std::string outOrder =
        fake.RecordStore().Query(kSimpleDispatchRecords, {{"vehicle_number", {out}}}).front().at("id");
    // 78003 arrived; its vehicle 浙D2B617 is out on no order of the store.
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // Several batches put a valid item first and the refused one after it, such as the waiting
    // plate followed by the one already out. A service that wrote item by item would have changed
    // the first before it met the second, so these cases demand that a batch is checked whole
    // before anything is written.
    const std::vector<Case> cases = {
        {"dispatching an unknown vehicle", "/api/insertRZDispatch", Dispatch({U8(u8"浙Z0000")}), "404"},
        {"dispatching without a plate", "/api/insertRZDispatch", Dispatch({""}), "400"},
        {"dispatching a vehicle already out", "/api/insertRZDispatch", Dispatch({waiting, out}), "409"},
        {"dispatching one vehicle twice in a batch", "/api/insertRZDispatch", Dispatch({waiting, waiting}),
         "409"},
        {"arriving an unknown order", "/api/arrivedRZDispatch", Ids({"78999"}), "404"},
        {"arriving an arrived order", "/api/arrivedRZDispatch", Ids({outOrder, "78002"}), "409"},
        {"taking back an arrival of a vehicle out again", "/api/unarrivedRZDispatch", Ids({"78003"}), "409"},
        {"taking back an arrival never made", "/api/unarrivedRZDispatch", Ids({outOrder}), "409"},
        {"a fuel record of an unknown vehicle", "/api/insertFuelList", Fuel(U8(u8"浙Z0000")), "404"},
        {"changing an unknown fuel record", "/api/updateFuelList",
         R"({"items":[{"id":"7999","price":"7.6"}]})", "404"},
        {"changing a fuel record without its id", "/api/updateFuelList", R"({"items":[{"price":"7.6"}]})",
         "400"},
        {"a vehicle without a plate", "/api/insertVehicle", NewVehicle(""), "400"},
        {"changing an unknown vehicle", "/api/updateVehicle", R"({"items":[{"id":"8999","line":"x"}]})",
         "404"},
    };
    // 浙D2B617's 78003 arrived, but the register has it working: a taken-back arrival would need it waiting.
    ASSERT_EQ(StateOfPlate(fake, U8(u8"浙D2B617")), "working");
    // Counted after the order made above, so that order belongs to the starting state. Counting
    // earlier would make every case fail by one order.
    const size_t orders = fake.RecordStore().Query(kSimpleDispatchRecords, {}).size();
    const size_t fuels = fake.RecordStore().Query(kFuelRecords, {}).size();
    const size_t vehicles = fake.RecordStore().Query(kVehicleRecords, {}).size();
    for (const Case& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.name << ": " << reply->ToJson();
        // A code alone is not enough: each refusal must also carry a message.
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kSimpleDispatchRecords, {}).size(), orders) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kFuelRecords, {}).size(), fuels) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kVehicleRecords, {}).size(), vehicles) << c.name;
        // This plate leads both dispatch batches that end in 409. Had either been half carried
        // out, it would now be "working", even if the new order had been removed and the count
        // still agreed.
        EXPECT_EQ(StateOfPlate(fake, waiting), "waiting") << c.name;
        EXPECT_EQ(StateOfPlate(fake, out), "working") << c.name;
        // This order is the valid first half of the batch that also names 78002, which has arrived
        // already. It must still be "working" after that batch is refused.
        EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, outOrder, "dispatch_state"), "working") << c.name;
        EXPECT_EQ(FieldOf(fake, kSimpleDispatchRecords, "78002", "dispatch_state"), "arrived") << c.name;
    }
}

TEST(FakeServiceFleetChain, EveryNewStandInStartsTheFleetBooksFromTheirSamples)
{
    size_t vehicles = 0;
    {
        FakeService first;
        vehicles = first.RecordStore().Query(kVehicleRecords, {}).size();
        ASSERT_EQ(Ask(first, "/api/insertVehicle", NewVehicle(U8(u8"浙A1F990")))->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/insertRZDispatch", Dispatch({U8(u8"浙A5C318")}))->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/insertFuelList", Fuel(U8(u8"浙A3K821")))->GetChildValue("code"), "0");
    }
    FakeService second;
    EXPECT_EQ(vehicles, 18u);
    EXPECT_EQ(second.RecordStore().Query(kVehicleRecords, {}).size(), vehicles);
    EXPECT_EQ(StateOfPlate(second, U8(u8"浙A5C318")), "waiting");
    EXPECT_EQ(StateOfPlate(second, U8(u8"浙A1F990")), "(none)");
    const auto orders = Ask(second, "/api/queryRZDispatch", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*orders, "number"),
              (std::vector<std::string>{"PD2612180001", "PD2612170003", "PD2612160002", "PD2612150001"}));
    const auto fuels = Ask(second, "/api/queryFuelList", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*fuels, "id"), (std::vector<std::string>{"7501", "7502", "7503", "7504"}));
    EXPECT_EQ(Listed(*Ask(second, "/api/queryVehicle", kWaiting), "vehicle_number").size(), 5u);
}

// Asks the same list in the different forms its pages use, since each form sends its own filters
// and any of them could hide a vehicle just entered.
TEST(FakeServiceFleetChain, EveryVehiclePickerOffersAVehicleEnteredAtTheRegister)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    ASSERT_EQ(Ask(fake, "/api/insertVehicle", NewVehicle(plate))->GetChildValue("code"), "0");
    struct Case {
        const char* name;
        std::string json;
        bool carriers; // the carriers' trucks are offered beside the branch's own
    };
    // The last case searches by the start of a plate: "浙A1F" matches the new 浙A1F990 but not the
    // carrier's 浙A5T302, which is why it expects no carrier truck. The other cases give no plate
    // and expect both.
    const std::vector<Case> cases = {
        {"the loading bench's truck picker",
         R"({"rz_query_type":"driver","rz_start_date":"2026-12-01","rz_end_date":"2026-12-19","department_id":"7"})",
         true},
        {"the register's list", R"({"rz_query_type":"driver|location","offset":"0","rows":"40"})", true},
        {"the fleet pages' line vehicles", kPicker, true},
        {"the distribution vehicles",
         R"({"vehicle_business_type":"distribution","rz_query_type":"driver","department_id":"7"})", true},
        {"the card hand-out's plates", R"({"rz_query_type":"driver","department_id":"7"})", true},
        {"a plate typed in a form", U8(u8R"({"number":"浙A1F","rz_query_type":"driver"})"), false},
    };
    for (const Case& c : cases) {
        const auto reply = Ask(fake, "/api/queryVehicle", c.json);
        EXPECT_TRUE(Lists(*reply, "vehicle_number", plate)) << c.name << ": " << reply->ToJson();
        // Compares the two truth values, so it also fails when a carrier's truck turns up in a
        // list that should leave it out.
        EXPECT_EQ(Lists(*reply, "vehicle_number", U8(u8"浙A5T302")), c.carriers) << c.name;
        EXPECT_EQ(Listed(*reply, "id").front(), "8201") << c.name << ": the day's vehicle first";
    }
    // The carrier's truck as 智能调度 takes it: its size and its carrier.
    const auto trucks = Ask(fake, "/api/queryVehicle", cases.front().json);
    const CAPPParamItem* truck = RowOf(*trucks, "vehicle_number", U8(u8"浙A5T302"));
    // Stops the test when the truck is not in the reply; the checks below would otherwise read
    // through a null pointer.
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->GetChildValue("max_weight"), "10");
    EXPECT_EQ(truck->GetChildValue("carrier_name"), U8(u8"杭州顺畅物流有限公司"));
}

// Sends values that the service has to overrule or complete: is_verified is "1" although the
// accident is new, and no department or difference is given. One of the two sums is a JSON number
// and the other a string, so both spellings must be read. An empty plate or time makes the 400
// cases.
std::string Accident(const std::string& plate, const std::string& time)
{
    return U8(u8R"({"items":[{"id":"","accident_time":")") + time +
           U8(u8R"(","accident_address":"杭州湾跨海大桥南岸","vehicle_number":")") + plate +
           U8(u8R"(","driver_name":"吴国平","assess_value":3600,"actual_value":"3000","is_verified":"1"}]})");
}

std::string AccidentState(FakeService& fake, const std::string& id)
{
    return FieldOf(fake, kAccidentRecords, id, "accident_state");
}

// Takes one accident through every state and back, then voids and deletes it. Both the state and
// the flags beside it are checked, as they have to agree.
TEST(FakeServiceFleetChain, AnAccidentOfANewVehicleIsListedCheckedCompletedAndTakenBack)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    ASSERT_EQ(Ask(fake, "/api/insertVehicle", NewVehicle(plate))->GetChildValue("code"), "0");
    const auto entered = Ask(fake, "/api/insertAccident", Accident(plate, "2026-12-19 08:30:00"));
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    const std::string id = Listed(*entered, "id").front();
    EXPECT_EQ(id, "83101");
    // A new accident waits for its check whatever flags the editor sends.
    EXPECT_EQ(AccidentState(fake, id), "waiting");
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "is_verified"), "0");
    // Not part of the request; the service adds it.
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "department_id"), "12");
    // The assessed value less the actual one: 3600 - 3000 = 600, written with two decimals.
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "difference_value"), "600.00");
    EXPECT_EQ(Listed(*entered, "accident_address").front(), U8(u8"杭州湾跨海大桥南岸"));
    const auto listed = Ask(fake, "/api/queryAccident", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*listed, "id"), (std::vector<std::string>{id, "83001", "83002", "83003", "83004"}));
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryAccident", U8(u8R"({"vehicle_number":"浙A1F990"})")), "id"),
              std::vector<std::string>{id});

    // The order matters, as each call is allowed just from the state before it: completing needs a
    // verified accident, taking back the check needs one whose completion was taken back, and
    // voiding needs one that waits. Swapping two steps would turn a reply into 409.
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"/api/verifyAccident", "verified"}, {"/api/doneAccident", "done"},
        {"/api/undoneAccident", "verified"}, {"/api/unverifyAccident", "waiting"},
        {"/api/invalidAccident", "invalid"},
    };
    for (const auto& [path, state] : steps) {
        const auto moved = Ask(fake, path, Ids({id}));
        ASSERT_EQ(moved->GetChildValue("code"), "0") << path << ": " << moved->ToJson();
        EXPECT_EQ(AccidentState(fake, id), state) << path;
    }
    // Besides the flag for voiding, the two earlier flags must be "0" again, which shows that
    // taking a step back clears its flag and not just the state's name.
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "is_invalid"), "1");
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "is_verified"), "0");
    EXPECT_EQ(FieldOf(fake, kAccidentRecords, id, "is_done"), "0");
    // Possible now because the last step voided the accident; deleting one that is not voided
    // gives 409.
    ASSERT_EQ(Ask(fake, "/api/deleteAccident", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(AccidentState(fake, id), "(none)");
}

TEST(FakeServiceFleetChain, AccidentRefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    // 83001 waiting, 83002 verified, 83003 done, 83004 voided.
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // The batches mix a record that allows the move with one that does not. For deletion, 83004 is
    // voided and could go, but 83001 is waiting, so both must stay. For completion, 83002 is
    // verified and could move, but 83001 holds the batch back.
    const std::vector<Case> cases = {
        {"an accident of a vehicle the register does not hold", "/api/insertAccident",
         Accident(U8(u8"浙A5C902"), "2026-12-19 08:30:00"), "404"},
        {"an accident without its time", "/api/insertAccident", Accident(U8(u8"浙A5C318"), ""), "400"},
        {"an accident without its vehicle", "/api/insertAccident", Accident("", "2026-12-19 08:30:00"),
         "400"},
        {"changing an unknown accident", "/api/updateAccident", R"({"items":[{"id":"83999","remark":"x"}]})",
         "404"},
        {"changing an accident to a vehicle the register does not hold", "/api/updateAccident",
         U8(u8R"({"items":[{"id":"83001","vehicle_number":"浙A5C902"}]})"), "404"},
        {"changing a voided accident", "/api/updateAccident", R"({"items":[{"id":"83004","remark":"x"}]})",
         "409"},
        {"verifying an unknown accident", "/api/verifyAccident", Ids({"83999"}), "404"},
        {"verifying a verified accident", "/api/verifyAccident", Ids({"83001", "83002"}), "409"},
        {"completing an accident not verified", "/api/doneAccident", Ids({"83002", "83001"}), "409"},
        {"completing a completed accident", "/api/doneAccident", Ids({"83003"}), "409"},
        {"unverifying a completed accident", "/api/unverifyAccident", Ids({"83003"}), "409"},
        {"taking back a completion never made", "/api/undoneAccident", Ids({"83002"}), "409"},
        {"voiding a verified accident", "/api/invalidAccident", Ids({"83001", "83002"}), "409"},
        {"deleting an accident not voided", "/api/deleteAccident", Ids({"83004", "83001"}), "409"},
        {"deleting without an id", "/api/deleteAccident", R"({"items":[{"id":""}]})", "400"},
    };
    // Keeps the full records and not just their number, so a changed field in any accident shows
    // up, for instance a remark written by a refused update.
    const auto before = fake.RecordStore().Query(kAccidentRecords, {});
    ASSERT_EQ(before.size(), 4u);
    for (const Case& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.name << ": " << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kAccidentRecords, {}), before) << c.name;
    }
}

TEST(FakeServiceFleetChain, EveryNewStandInStartsTheAccidentsFromTheirSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/insertAccident", Accident(U8(u8"浙A5C318"), "2026-12-19 08:30:00"))
                      ->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/verifyAccident", Ids({"83001"}))->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/deleteAccident", Ids({"83004"}))->GetChildValue("code"), "0");
    }
    FakeService second;
    const auto listed = Ask(second, "/api/queryAccident", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*listed, "id"), (std::vector<std::string>{"83001", "83002", "83003", "83004"}));
    EXPECT_EQ(Listed(*listed, "accident_state"),
              (std::vector<std::string>{"waiting", "verified", "done", "invalid"}));
}

} // namespace fleet_chain_test
