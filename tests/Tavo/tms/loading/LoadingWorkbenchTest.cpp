// The loading workbench in its three modes: the waiting list, the vehicles, loads singly and
// ticked, failures that give the waybills back, removals, and replies that come late.
#include "tests/Tavo/tms/loading/LoadingHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/tms/waybills/RZTMSSplitShippingOrderDlg.h"

#include "platform/base/CodePage.h"

#include <algorithm>

namespace
{

// Each test of this fixture runs once for every entry of kLoadingModes. The entry supplies the
// table, the query and insert paths and the seeded document, so a test body must not name one
// mode's values itself.
class LoadingModes : public LoadingTest, public ::testing::WithParamInterface<LoadingModeCase>
{
};

// The name becomes the end of the generated test name, so it may hold only letters and digits and
// must differ from case to case.
struct LoadFaultCase {
    const char* name;
    FakeFault fault;
};

class LoadFaults : public LoadingTest, public ::testing::WithParamInterface<LoadFaultCase>
{
};

// Runs a command that may open one box and returns the text of that box. An empty result means
// that no box opened, or that the box was not a CWarningDlg. A command whose warning comes only
// with the service's reply must wait for that reply inside the lambda, because the scripted answer
// is withdrawn as soon as the command returns.
std::string LoadingWarningOf(const std::function<void()>& command)
{
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        // The box is closed whatever its type. Left open, it would hold the command in its modal
        // loop and the test would never go on.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    command();
    // If no box opened, the action is still queued. It refers to the local warning, so it must not
    // survive this function and answer some later dialog.
    platform::test::ClearModalScript();
    return warning;
}

// Answers the split dialog with a method and a quantity typed into its edit, then OK.
void SplitWith(const char* method, const char* edit, const char* quantity)
{
    // The pointers are captured by value because the action runs after SplitWith has returned. The
    // texts themselves are not copied, so callers pass string literals.
    platform::test::PushModalAction([=](HWND box) {
        auto* split = dynamic_cast<CRZTMSSplitShippingOrderDlg*>(CWnd::FromHandle(box));
        if (split == nullptr) {
            ADD_FAILURE() << "the split dialog did not open";
            // An unexpected box is cancelled, so the test reports a failure and does not hang in
            // the modal loop.
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            return;
        }
        CControlItem* chosen = split->FindItem("SPLIT_TYPE");
        chosen->SetValue(method);
        // The dialog is told of the method before the quantity is typed, in the order a user
        // works. SetValue alone changes the item; this call and OnItemModified below pass the
        // change to the dialog's own handling.
        split->OnItemChanged(0, chosen->id);
        CControlItem* typed = split->FindItem(edit);
        typed->SetValue(quantity);
        split->OnItemModified(0, typed->id);
        split->ConfirmForm(0, IDOK);
    });
}

std::string FieldOf(const std::vector<std::string>& item, const std::string& name)
{
    for (const std::string& field : item)
        if (field.rfind(name + "=", 0) == 0)
            return field.substr(name.size() + 1);
    return "<none>";
}

} // namespace

TEST_P(LoadingModes, ListsTheWaitingWaybillsAndTheLoadedVehiclesOfTheMode)
{
    const LoadingModeCase& mode = GetParam();
    auto page = OpenBench(mode.table);
    EXPECT_EQ(SentValue(mode.vehicleQuery, "transport_order_state"), "loaded");
    EXPECT_EQ(SentValue(mode.vehicleQuery, "rz_query_type"), "fee");
    // Only the beginning is compared: the inventory query may carry more text after "fee", while
    // the vehicle query above must send exactly that.
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "rz_query_type").rfind("fee", 0), 0U);
    ASSERT_NE(page->VehiclePane().FindVehicleById(mode.seededDocument), nullptr);
    // No vehicle is current: nothing loads, only the vehicle commands are there.
    EXPECT_EQ(page->GetCurrentVehicle(), nullptr);
    // These ids act on a current vehicle. Elsewhere in these tests 1912 loads the current waybill,
    // 1946 the ticked ones, 1996 splits a waybill and 1903 deletes the vehicle, so with none
    // chosen they must stay disabled.
    for (int id : {1912, 1946, 1996, 1903})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    for (int id : {1913, 1475})
        EXPECT_TRUE(Enabled(*page, id)) << id;
}

TEST_P(LoadingModes, LoadsTickedWaybillsOntoTheCurrentVehicleOnce)
{
    const LoadingModeCase& mode = GetParam();
    auto page = OpenBench(mode.table);
    CDispatchVehicle* vehicle = Choose(*page, mode.seededDocument);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(Enabled(*page, 1946));
    TickIds(*page, {"65001", "65002"});
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1946, BN_CLICKED), 0);
    // The load is finished only when the reply has been handled. The test therefore waits for the
    // post and drains before it looks at the list, the vehicle or the service.
    ASSERT_TRUE(AwaitPost(mode.goodsInsert));
    Drain();
    const SentItems sent = ItemsSentTo(mode.goodsInsert);
    // Both ticked waybills travel as two items of one post.
    ASSERT_EQ(sent.size(), 2U);
    for (const auto& item : sent) {
        // One sequence number, one point and the vehicle's document in every item.
        EXPECT_EQ(std::count_if(item.begin(), item.end(),
                                [](const std::string& f) { return f.rfind("iseq=", 0) == 0; }),
                  1);
        // The expected count is zero: no unloading point was chosen in this test. The prefix would
        // match an empty value too, so the field has to be left out altogether and not sent blank.
        EXPECT_EQ(std::count_if(item.begin(), item.end(),
                                [](const std::string& f) { return f.rfind("dest_station_name=", 0) == 0; }),
                  0);
        EXPECT_NE(std::find(item.begin(), item.end(), std::string(mode.goodsKey) + "=" + mode.seededDocument),
                  item.end());
    }
    EXPECT_FALSE(Waits(*page, "65001"));
    EXPECT_FALSE(Waits(*page, "65002"));
    // The service's own count is checked beside the page's list, since a waybill could vanish from
    // the list and still be loaded twice or not at all.
    EXPECT_EQ(fake.Loading().LoadCount("65001"), 1);
    EXPECT_EQ(vehicle->m_goods.Records().size(), 3U);
    // The seeded goods and the two loaded: the bars read the current vehicle's totals.
    EXPECT_GT(page->VehiclePane().WeightBar().GetPos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, LoadingModes, ::testing::ValuesIn(kLoadingModes),
                         [](const ::testing::TestParamInfo<LoadingModeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LoadingTest, ASingleLoadNeedsAnUnloadingPointOnlyForTransportOrders)
{
    // The dispatch bill first: its load leaves one waybill fewer waiting for the second page.
    int waiting = kWaitingWaybills;
    // Both tables run the same steps. The dispatch bill loads its waybill at once, while the
    // transport order is refused until a point is chosen and then loads on the second try.
    for (const char* table : {"RZ_TMS_DISPATCH", "RZ_TRANSPORT_ORDER"}) {
        auto page = OpenBench(table, waiting--);
        const bool transport = std::string(table) == "RZ_TRANSPORT_ORDER";
        ASSERT_NE(Choose(*page, transport ? "72001" : "73001"), nullptr);
        const char* waybill = transport ? "65003" : "65004";
        CurrentId(*page, waybill);
        // Counted after the vehicle and the waybill are chosen, so that requests caused by
        // choosing them are not taken for requests of the load command.
        const size_t before = fake.Calls().size();
        const std::string warning =
            LoadingWarningOf([&] { page->SendMessage(WM_COMMAND, MAKEWPARAM(1912, BN_CLICKED), 0); });
        Drain();
        // The waybill is still waiting exactly when the load was refused: true for the transport
        // order, false for the dispatch bill.
        EXPECT_EQ(Waits(*page, waybill), transport) << table;
        if (!transport) {
            EXPECT_EQ(warning, "") << table;
            continue;
        }
        // Refused, with word of where the point is chosen.
        EXPECT_EQ(warning, "您还没有添加/选择【卸货网点】，请在最左边添加或选择需要卸货的卸货网点！");
        // The refusal comes from the page itself; not one request may have left for the service.
        EXPECT_EQ(fake.Calls().size(), before);
        PointTo(*page, "宁波北仑网点");
        CurrentId(*page, "65003");
        page->SendMessage(WM_COMMAND, MAKEWPARAM(1912, BN_CLICKED), 0);
        ASSERT_TRUE(AwaitPost("/api/insertRZTransportOrderRelateGoods"));
        Drain();
        EXPECT_FALSE(Waits(*page, "65003"));
        const SentItems sent = ItemsSentTo("/api/insertRZTransportOrderRelateGoods");
        ASSERT_EQ(sent.size(), 1U);
        // The tab's caption is shown text; the point goes out as the service's own text.
        const std::string point = "dest_station_name=" + platform::GbkToUtf8String("宁波北仑网点");
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), point), sent[0].end());
    }
}

// Whatever the fault, page and service must agree afterwards: a waybill is either loaded once or
// waiting, never both and never neither.
TEST_P(LoadFaults, AFailedLoadGivesItsWaybillsBackAndNothingDoubles)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CDispatchVehicle* vehicle = Choose(*page, "72001");
    ASSERT_NE(vehicle, nullptr);
    fake.FailPath("/api/insertRZTransportOrderRelateGoods", GetParam().fault, 1);
    TickIds(*page, {"65004", "65005"});
    (void)LoadingWarningOf([&] {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(1946, BN_CLICKED), 0);
        // The wait belongs inside the lambda, because a warning about the failure can open only
        // once the reply is in, and the scripted answer must still be queued then. A failed ASSERT
        // here leaves the lambda alone, not the whole test.
        ASSERT_TRUE(AwaitPost("/api/insertRZTransportOrderRelateGoods"));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return page->VehiclePane().PendingLoads() == 0; }, 30000));
    });
    Drain();
    for (const char* id : {"65004", "65005"}) {
        // Either the service kept the load (its answer was lost) or the waybill waits again.
        const int loaded = fake.Loading().LoadCount(id);
        EXPECT_LE(loaded, 1) << id;
        // With a count of 0 the waybill must be back in the list; with a count of 1 it must be
        // gone from it, even though the page never saw a good answer.
        EXPECT_EQ(Waits(*page, id), loaded == 0) << id;
    }
    // Loading them again reaches the service once more, and the service still holds each once.
    TickIds(*page, {"65004", "65005"});
    (void)LoadingWarningOf([&] {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(1946, BN_CLICKED), 0);
        Drain();
    });
    Drain();
    // Only doubling is ruled out here. The second try may be a first load or a repeat of one the
    // service already holds, so the count has an upper bound and no exact value.
    for (const char* id : {"65004", "65005"})
        EXPECT_LE(fake.Loading().LoadCount(id), 1) << id;
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadFaults,
                         ::testing::Values(LoadFaultCase{"Refused", FakeFault::ServiceError},
                                           LoadFaultCase{"CutConnection", FakeFault::CutConnection},
                                           LoadFaultCase{"Malformed", FakeFault::Malformed},
                                           LoadFaultCase{"NoItems", FakeFault::NoItems}),
                         [](const ::testing::TestParamInfo<LoadFaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LoadingTest, AWaybillLoadedElsewhereMeanwhileIsRefusedAsOutOfOrderAndStaysOnOneVehicle)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CDispatchVehicle* vehicle = Choose(*page, "72001");
    ASSERT_NE(vehicle, nullptr);
    // Another desk loads 65004 after this page listed it waiting.
    CAPPParamItem elsewhere;
    // The request is built in the shape of the page's own, items holding item objects, and handed
    // straight to the fake service. The page hears nothing of it and goes on listing 65004 as
    // waiting.
    CAPPParamItem* item = elsewhere.AddArray("items")->AddObject("item");
    item->AddChild("transport_order_id", "72001");
    item->AddChild("shipping_order_id", "65004");
    // The other desk's load must have succeeded, or the page's load below would be the first one
    // and would meet no refusal.
    ASSERT_NE(
        fake.Loading().Answer("/api/insertRZTransportOrderRelateGoods", elsewhere).find(R"("code":"0")"),
        std::string::npos);
    TickIds(*page, {"65004"});
    const std::string warning = LoadingWarningOf([&] {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(1946, BN_CLICKED), 0);
        ASSERT_TRUE(AwaitPost("/api/insertRZTransportOrderRelateGoods"));
        // Drained inside the lambda so that the warning raised by the reply finds its scripted
        // answer.
        Drain();
    });
    const std::vector<FakeCall> loads = fake.CallsTo("/api/insertRZTransportOrderRelateGoods");
    // The direct Answer above is not among the recorded calls, so this one call is the page's own
    // post, sent once and not repeated after the refusal.
    ASSERT_EQ(loads.size(), 1U);
    // The service's own refusal reaches the dispatcher word for word.
    EXPECT_EQ(warning, "【运单HZ2612180104当前状态不能进行该操作】");
    EXPECT_EQ(fake.Loading().LoadCount("65004"), 1);
}

TEST_F(LoadingTest, LoadsInFlightKeepTheirOwnTagsAndVehicles)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CDispatchVehicle* vehicle = Choose(*page, "72001");
    ASSERT_NE(vehicle, nullptr);
    PointTo(*page, "A");
    CRZTMSSmartDispatchVehicleSubDlg& pane = page->VehiclePane();
    // The second load starts without waiting for the first reply, so two loads are pending
    // together. Each must keep the waybill and number it started with, whatever has become current
    // by the time its reply arrives.
    for (const char* id : {"65006", "65007"}) {
        CurrentId(*page, id);
        page->LoadSelectedWaybill();
    }
    ASSERT_TRUE(platform::test::PumpUntil([&] { return pane.PendingLoads() == 0; }, 30000));
    Drain();
    std::vector<std::string> seqs;
    // Waybill and number are joined into one text, so a number that landed on the wrong waybill
    // fails the check. The numbers follow the order of the calls, 1 and then 2, and the goods row
    // the vehicle already held does not shift them.
    for (const CRZTable* goods : vehicle->m_goods.Records())
        seqs.push_back(goods->GetValue("shipping_order_id").str() + "#" + goods->GetValue("iseq").str());
    EXPECT_NE(std::find(seqs.begin(), seqs.end(), "65006#1"), seqs.end());
    EXPECT_NE(std::find(seqs.begin(), seqs.end(), "65007#2"), seqs.end());
}

TEST_F(LoadingTest, ATickedRowWithoutAWaybillIdStopsTheWholeLoad)
{
    auto page = OpenBench("RZ_TMS_DISPATCH");
    ASSERT_NE(Choose(*page, "73001"), nullptr);
    std::vector<CRZTable*> goods;
    // The empty id stands between two good ones. A load that checked and sent item by item would
    // already have let 65001 go before it met the bad row.
    for (const char* id : {"65001", "", "65002"}) {
        auto* record = new CRZTable;
        record->SetValue("shipping_order_id", id);
        goods.push_back(record);
    }
    const size_t before = fake.CallsTo("/api/v1/tms/dispatch/cargo/insert").size();
    // Starts at -1, a value the test does not expect, so the 0 checked below can only come from
    // AddGoodsList.
    int result = -1;
    const std::string warning = LoadingWarningOf([&] { result = page->VehiclePane().AddGoodsList(goods); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(warning, "没有发现运单ID，数据错误！");
    // Checked before anything went: all three stay the caller's, nothing was sent.
    EXPECT_EQ(goods.size(), 3U);
    Drain();
    EXPECT_EQ(fake.CallsTo("/api/v1/tms/dispatch/cargo/insert").size(), before);
    // A refused load leaves the records with the caller, so the test has to free them.
    for (CRZTable* record : goods)
        delete record;
}

TEST_F(LoadingTest, GoodsTakenOffComeBackToTheWaitingList)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CDispatchVehicle* vehicle = Choose(*page, "72001");
    ASSERT_NE(vehicle, nullptr);
    // The vehicle's one seeded row is waybill 65012, which is why that waybill is not waiting at
    // first and must be afterwards.
    ASSERT_EQ(vehicle->m_goods.Records().size(), 1U);
    EXPECT_FALSE(Waits(*page, "65012"));
    CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = page->InfoPane().GoodsPane();
    EXPECT_EQ(goods->GetGoodsCount(), 1);
    EXPECT_EQ(page->VehiclePane().RemoveGoods(vehicle->m_goods.Records().front()), 1);
    ASSERT_TRUE(AwaitPost("/api/deleteRZTransportOrderRelateGoods"));
    // The row comes back only after the service has answered, so the wait is on the list itself
    // and not just on the post.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Waits(*page, "65012"); }, 30000));
    // The vehicle is looked up again by its id, so the check does not lean on a pointer taken
    // before the removal.
    EXPECT_TRUE(page->VehiclePane().FindVehicleById("72001")->m_goods.Records().empty());
    EXPECT_EQ(goods->GetGoodsCount(), 0);
}

TEST_F(LoadingTest, APickedVehicleIsInsertedWithItsDefaultsAndKeyedByItsDocument)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CRZTMSSmartDispatchVehicleSubDlg& pane = page->VehiclePane();
    // Values of records are the service's text (UTF-8).
    CRZTable picked;
    picked.SetValue("vehicle_number", platform::GbkToUtf8String("浙A6L820").c_str());
    picked.SetValue("carrier_name", platform::GbkToUtf8String("顺畅").c_str());
    picked.SetValue("max_weight", "8");
    // The same plate as the loaded truck: a second trip is a vehicle of its own.
    CDispatchVehicle* second = pane.AddVehicle(picked);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(AwaitPost("/api/insertRZTransportOrder"));
    Drain();
    // The vehicle counts as saved once the reply has given it a document id, and that id must not
    // be the one of the truck with the same plate.
    EXPECT_TRUE(second->IsSaved());
    EXPECT_NE(second->GetId(), "72001");
    EXPECT_EQ(pane.Vehicles().size(), 2U);
    const SentItems sent = ItemsSentTo("/api/insertRZTransportOrder");
    ASSERT_EQ(sent.size(), 1U);
    // None of these fields was set under this name on the picked record. Three are defaults, and
    // vehicle_company takes its value from carrier_name.
    for (const std::string& field :
         {std::string("transport_type=ltll"), std::string("settlement_type=monthly"),
          "vehicle_company=" + platform::GbkToUtf8String("顺畅"),
          std::string("transport_order_state=loaded")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    // A new vehicle has no document id before the service assigns one, so none may be sent.
    EXPECT_TRUE(std::none_of(sent[0].begin(), sent[0].end(),
                             [](const std::string& f) { return f.rfind("id=", 0) == 0; }));
    // A saved document keeps what the server holds: no defaults are stamped on it.
    EXPECT_EQ(pane.FindVehicleById("72001")->m_record.GetValue("loading_time"), "2026-12-19 07:30:00");
}

TEST_F(LoadingTest, AReloadWhileTheDeleteQuestionIsOpenLeavesNothingToDelete)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    ASSERT_NE(Choose(*page, "72001"), nullptr);
    CRZTMSSmartDispatchVehicleSubDlg& pane = page->VehiclePane();
    // This action runs while the delete command is still on the stack, waiting for its answer. The
    // command must therefore look again for its vehicle after the question and not use a pointer
    // taken before it.
    platform::test::PushModalAction([&](HWND box) {
        // The vehicles come again while the user reads the question; the old ones are gone.
        pane.QueryVehicles();
        // Both conditions are needed: no current vehicle alone would also hold halfway through the
        // reload, before the new vehicles are in.
        platform::test::PumpUntil(
            [&] { return pane.GetCurrentVehicle() == nullptr && !pane.Vehicles().empty(); }, 30000);
        // The user still says yes, so only the command's own check can keep the delete from being
        // sent.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1903, BN_CLICKED), 0);
    platform::test::ClearModalScript();
    Drain();
    EXPECT_TRUE(fake.CallsTo("/api/invalidRZTransportOrder").empty());
    EXPECT_NE(pane.FindVehicleById("72001"), nullptr);
}

TEST_F(LoadingTest, DeletingTheCurrentVehicleAsksAndTellsThePageThereIsNoneLeft)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    ASSERT_NE(Choose(*page, "72001"), nullptr);
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1903, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/invalidRZTransportOrder"));
    Drain();
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要删除车牌为【浙A6L820】车吗？");
    EXPECT_EQ(page->VehiclePane().FindVehicleById("72001"), nullptr);
    EXPECT_EQ(page->GetCurrentVehicle(), nullptr);
    // The info pane holds a vehicle of its own and must let go of it as well, or it would go on
    // showing one that the vehicle pane no longer has.
    EXPECT_EQ(page->InfoPane().GetVehicle(), nullptr);
    EXPECT_FALSE(Enabled(*page, 1903));
}

TEST_F(LoadingTest, LookupMergesCostTheirOwnRowsAtFourThousandWaybills)
{
    // The warehouse is filled before the page exists, because the page starts asking for waybills
    // as it opens.
    fake.Loading().FillWarehouse(4000);
    auto page = std::make_unique<CRZTMSSmartDispatchSubDlg>(&host);
    page->SetTableName("RZ_TRANSPORT_ORDER");
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1200, 640);
    // 40-row chunks until the limit: 100 replies, every waybill waiting in the warehouse.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() >= 4000; },
                                          120000));
    Drain();
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 4000);
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderInventory").size(), 100U);
    // Reset after the first load, so that only the visits of the three lookups are counted.
    page->ResetMergeVisits();
    for (const char* id : {"200100", "200200", "200300"})
        page->RequeryWaybillId(id);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->MergeVisits() >= 3; }, 30000));
    Drain();
    // The wait above ends at three visits and the drain lets later ones arrive, so equality
    // catches a merge that walks the list. Three walks over 4000 rows would come to thousands of
    // visits.
    EXPECT_EQ(page->MergeVisits(), 3);
}

TEST_F(LoadingTest, ASplitLoadsItsPartAndLeavesTheRestWaiting)
{
    auto page = OpenBench("RZ_TMS_DISPATCH");
    ASSERT_NE(Choose(*page, "73001"), nullptr);
    // 65004 holds 30 pieces, 430 kg and 2.6 m3: four pieces go on the truck.
    CurrentId(*page, "65004");
    ASSERT_TRUE(Enabled(*page, 1996));
    // The answer is queued before the command is sent, since SendMessage does not return until the
    // split dialog has closed.
    SplitWith("piece", "SPLIT_PIECE", "4");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1996, BN_CLICKED), 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/v1/tms/dispatch/cargo/insert"));
    Drain();
    const SentItems sent = ItemsSentTo("/api/v1/tms/dispatch/cargo/insert");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(FieldOf(sent[0], "shipping_order_id"), "65004");
    EXPECT_EQ(FieldOf(sent[0], "r_piece"), "4");
    EXPECT_EQ(FieldOf(sent[0], "split_type"), "piece");
    // The rest waits with what is left of it.
    const int rowId = RowWith(*page, "id", "65004");
    ASSERT_NE(rowId, 0);
    const CRZTable* rest = page->GetMainListControl()->GetItemData(rowId);
    // 30 pieces less 4 leave 26. The volume follows the pieces: 2.6 times 26 / 30 is 2.25333, kept
    // to four decimals.
    EXPECT_EQ(rest->GetValue("piece"), CString("26"));
    EXPECT_EQ(rest->GetValue("volume"), CString("2.2533"));

    // The whole of another waybill split off leaves nothing of it waiting.
    CurrentId(*page, "65008");
    SplitWith("weight", "SPLIT_WEIGHT", "210");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1996, BN_CLICKED), 0);
    platform::test::ClearModalScript();
    // This path was already posted to for 65004, so the wait looks for the new waybill's id and
    // not merely for a post.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return ItemsSentTo("/api/v1/tms/dispatch/cargo/insert").size() == 1 &&
                   FieldOf(ItemsSentTo("/api/v1/tms/dispatch/cargo/insert")[0], "shipping_order_id") ==
                       "65008";
        },
        30000));
    Drain();
    // The split was made by weight, yet all 18 pieces go along, because 210 is the whole weight of
    // the waybill.
    EXPECT_EQ(FieldOf(ItemsSentTo("/api/v1/tms/dispatch/cargo/insert")[0], "r_piece"), "18");
    EXPECT_FALSE(Waits(*page, "65008"));
}

TEST_F(LoadingTest, ASplitCancelledSendsNothingAndKeepsTheWaybillWhole)
{
    auto page = OpenBench("RZ_TMS_DISPATCH");
    ASSERT_NE(Choose(*page, "73001"), nullptr);
    CurrentId(*page, "65005");
    // Counted after the row is made current, so the comparison covers only the split command and
    // its cancelled dialog.
    const size_t before = fake.Calls().size();
    platform::test::PushModalAnswer(IDCANCEL);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1996, BN_CLICKED), 0);
    platform::test::ClearModalScript();
    Drain();
    EXPECT_EQ(fake.Calls().size(), before);
    EXPECT_TRUE(Waits(*page, "65005"));
    const int rowId = RowWith(*page, "id", "65005");
    EXPECT_EQ(page->GetMainListControl()->GetItemData(rowId)->GetValue("piece"), CString("15"));
}
