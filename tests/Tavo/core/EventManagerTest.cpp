// The data-change event bus delivering to real dialogs registered in theDialogMap.

#include "Tavo/framework/events/RZEventManager.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

// One entry for each OnDataEvent call. All dialogs of a test write to the same log, so the order
// of entries is the order of delivery across dialogs. The tree pointer is kept only to compare
// identity, because the tree it names may be gone once Publish has returned.
struct Delivery {
    UINT dialogId;
    std::string name;
    int code;
    CAPPParamItem* tree;
};

// The log is held by reference and must outlive the dialog.
class CEventDlg : public CMyDialog
{
  public:
    explicit CEventDlg(std::vector<Delivery>& log) : CMyDialog(kTestTemplate, nullptr), m_log(log) {}

    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override
    {
        // Logged before the hook runs, so an event published from inside the hook appears after
        // the one that caused it, and a dialog that closes itself there is still recorded.
        m_log.push_back({GetDialogId(), std::string(eventName.GetString()), code, params});
        // Dialogs without a hook only record; calling an empty std::function would throw.
        if (onEvent)
            onEvent(params);
    }

    std::function<void(CAPPParamItem*)> onEvent;

  private:
    std::vector<Delivery>& m_log;
};

// Kept outside the dialogs because it is read after the counted object is gone; SetUp sets it back
// to zero for each test.
int g_deleted = 0;

// For dialogs made with plain new and SetAutoDelete(true): the test holds no owner for them, so
// this count is how it learns that the object was deleted.
class CDeletedEventDlg : public CEventDlg
{
  public:
    using CEventDlg::CEventDlg;
    ~CDeletedEventDlg() override { ++g_deleted; }
};

class EventManagerTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Open subscribes by name and expects success, so the names must be registered before a
        // test body runs.
        bus.RegisterAllEvents();
        g_deleted = 0;
    }

    // A live dialog subscribed to the names; kept by the fixture.
    CEventDlg& Open(std::initializer_list<const char*> names)
    {
        // The reference is to the heap object, not to the vector's slot, so it stays valid when
        // later calls make the vector grow.
        auto& dialog = *m_dialogs.emplace_back(std::make_unique<CEventDlg>(log));
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(dialog.Create(kTestTemplate));
        for (const char* name : names)
            EXPECT_TRUE(bus.Subscribe(name, dialog.GetDialogId()));
        return dialog;
    }

    std::vector<UINT> Receivers() const
    {
        std::vector<UINT> ids;
        for (const Delivery& d : log)
            ids.push_back(d.dialogId);
        return ids;
    }

    // A count of 2 gives items with the ids "1" and "2"; 0 still adds the "items" array, only
    // empty, which is a different case from a tree without that child.
    static std::unique_ptr<CAPPParamItem> TreeWithItems(int count)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        tree->AddChild("table_name", "rz_shipping_order");
        CAPPParamItem* items = tree->AddArray("items");
        for (int i = 0; i < count; ++i)
            items->AddObject("")->AddChild("id", std::to_string(i + 1));
        return tree;
    }

    // Members are destroyed in reverse order: the dialogs go first, while the log they refer to
    // still exists.
    CRZEventManager bus;
    std::vector<Delivery> log;
    std::vector<std::unique_ptr<CEventDlg>> m_dialogs;
};

TEST(EventNames, TheFixedListRegistersEveryNameOnceAndExactly)
{
    CRZEventManager bus;
    bus.RegisterAllEvents();
    // Adding a name to the fixed list or removing one changes this number, here and after the
    // second pass.
    EXPECT_EQ(bus.GetEventCount(), 130u);
    for (const char* name :
         {"wms_goods_classify", "rz_city", "wms_goods", "event_mday_changed", "event_department_changed",
          "rz_shipping_order", "tms_rate", "line", "pss_goods", "mes_e_bom", "mes_production_plan",
          "wms_transport_statement", "mes_m_bom", "pss_p_order", "pss_s_order", kNewWaybillsEvent})
        EXPECT_NE(bus.FindEvent(name), nullptr) << name;
    // Near misses in case, in a trailing space and in a longer ending: a lookup takes the exact
    // name only.
    for (const char* name :
         {"RZ_SHIPPING_ORDER", "rz_shipping_order ", "rz_receipt", "rz_shipping_order_expense", ""})
        EXPECT_EQ(bus.FindEvent(name), nullptr) << name;
    ASSERT_NE(bus.FindEvent("rz_line"), nullptr);
    EXPECT_EQ(bus.FindEvent("rz_line")->GetName(), "rz_line");
    bus.RegisterAllEvents(); // a second pass adds nothing
    EXPECT_EQ(bus.GetEventCount(), 130u);
}

TEST(EventSubscriptions, UnknownNamesAreRefusedAndRepeatsKeepOneSubscription)
{
    CRZEventManager bus;
    // Only one name is registered, so "rz_carrier", which the full list holds, is unknown to this
    // bus.
    bus.RegisterEvent("rz_customer");
    EXPECT_FALSE(bus.Subscribe("RZ_CUSTOMER", 0x800001));
    EXPECT_FALSE(bus.Subscribe("rz_carrier", 0x800001));
    EXPECT_TRUE(bus.Subscribe("rz_customer", 0x800001));
    EXPECT_TRUE(bus.Subscribe("rz_customer", 0x800001));
    EXPECT_EQ(bus.FindEvent("rz_customer")->GetSubscriberCount(), 1u);
    bus.Unsubscribe("rz_customer", 0x800002); // not subscribed: nothing
    bus.Unsubscribe("rz_carrier", 0x800001);  // not registered: nothing
    EXPECT_EQ(bus.FindEvent("rz_customer")->GetSubscriberCount(), 1u);
    bus.Unsubscribe("rz_customer", 0x800001);
    EXPECT_EQ(bus.FindEvent("rz_customer")->GetSubscriberCount(), 0u);
    CAPPParamItem tree;
    // The result of Publish tells whether the name is registered, not whether a dialog received
    // the event.
    EXPECT_FALSE(bus.Publish("rz_carrier", 1, 0, &tree));
    EXPECT_TRUE(bus.Publish("rz_customer", 1, 0, &tree)); // registered, nobody reached
}

TEST_F(EventManagerTest, OthersReceiveInCreationOrderAndTheSenderNever)
{
    auto& first = Open({});
    auto& sender = Open({});
    auto& third = Open({});
    // Subscribed in reverse order: delivery still follows the dialog ids.
    for (CEventDlg* dialog : {&third, &sender, &first})
        ASSERT_TRUE(bus.Subscribe("rz_shipping_order", dialog->GetDialogId()));
    Open({"rz_transport_order"}); // another name: not reached

    auto tree = TreeWithItems(2);
    // Equal thread ids at the end show that the receiver ran on the publisher's thread, inside the
    // Publish call.
    const std::thread::id publisher = std::this_thread::get_id();
    std::thread::id receiverThread;
    first.onEvent = [&](CAPPParamItem*) { receiverThread = std::this_thread::get_id(); };
    // The sender is subscribed as well, so only the id passed here keeps it out of the receivers.
    ASSERT_TRUE(bus.Publish("rz_shipping_order", 4, sender.GetDialogId(), tree.get()));

    EXPECT_EQ(Receivers(), (std::vector<UINT>{first.GetDialogId(), third.GetDialogId()}));
    for (const Delivery& d : log) {
        EXPECT_EQ(d.name, "rz_shipping_order");
        EXPECT_EQ(d.code, 4);
        EXPECT_EQ(d.tree, tree.get()); // the publisher's own tree, not a copy
    }
    EXPECT_EQ(receiverThread, publisher);
}

// Three items are delivered and four are not: above the limit the whole event is dropped rather
// than cut short, and Publish still returns true.
TEST_F(EventManagerTest, MoreThanThreeChangedRecordsReachNobody)
{
    const UINT sender = Open({}).GetDialogId();
    Open({"wms_bill"});
    struct Case {
        int items; // -1: no "items" child
        bool delivered;
    };
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{3, true}, Case{4, false}, Case{20, false}}) {
        log.clear();
        auto tree = c.items < 0 ? std::make_unique<CAPPParamItem>() : TreeWithItems(c.items);
        EXPECT_TRUE(bus.Publish("wms_bill", 2, sender, tree.get())) << c.items;
        EXPECT_EQ(log.size(), c.delivered ? 1u : 0u) << c.items;
    }
}

TEST_F(EventManagerTest, LaterReceiversSeeFlagsSetByEarlierOnes)
{
    auto& first = Open({"rz_fee_item"});
    auto& second = Open({"rz_fee_item"});
    // The first dialog has the lower id and runs before the second; in the other order "seen"
    // would stay empty.
    first.onEvent = [](CAPPParamItem* tree) {
        tree->FindChild("items")->children.front()->SetChildValue("is_closed", "1");
    };
    std::string seen;
    second.onEvent = [&](CAPPParamItem* tree) {
        seen = tree->FindChild("items")->children.front()->GetChildValue("is_closed");
    };
    auto tree = TreeWithItems(1);
    ASSERT_TRUE(bus.Publish("rz_fee_item", 7, 0, tree.get()));
    EXPECT_EQ(seen, "1");
}

TEST_F(EventManagerTest, NameRegisteredTwiceDeliversOncePerEvent)
{
    Open({"wms_goods"});
    CAPPParamItem tree;
    ASSERT_TRUE(bus.Publish("wms_goods", 1, 0, &tree));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventManagerTest, ClosedDialogsAreSkippedAndTheirIdsNeverReturn)
{
    auto& kept = Open({"employee"});
    auto& closed = Open({"employee"});
    const UINT closedId = closed.GetDialogId();
    // This closes the window only; the fixture still owns the object, and the subscription stays
    // in the event.
    closed.DestroyWindow();
    auto& newcomer = Open({});
    // If the id were given out again, the old subscription would deliver "employee" to a dialog
    // that did not ask for it.
    EXPECT_GT(newcomer.GetDialogId(), closedId);

    CAPPParamItem tree;
    ASSERT_TRUE(bus.Publish("employee", 2, 0, &tree));
    EXPECT_EQ(Receivers(), (std::vector<UINT>{kept.GetDialogId()}));
    EXPECT_TRUE(bus.FindEvent("employee")->HasSubscriber(closedId)); // stays, skipped
}

TEST_F(EventManagerTest, DialogClosedByAnEarlierReceiverIsSkippedSafely)
{
    auto& first = Open({"rz_customer"});
    auto* doomed = new CDeletedEventDlg(log);
    doomed->SetAutoDelete(true);
    ASSERT_TRUE(doomed->Create(kTestTemplate));
    const UINT doomedId = doomed->GetDialogId();
    ASSERT_TRUE(bus.Subscribe("rz_customer", doomedId));
    auto& last = Open({"rz_customer"});
    // The doomed dialog's id lies between the other two, so it is deleted after the walk has begun
    // but before its own turn.
    first.onEvent = [doomed](CAPPParamItem*) { doomed->DestroyWindow(); };

    CAPPParamItem tree;
    ASSERT_TRUE(bus.Publish("rz_customer", 3, 0, &tree));
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(Receivers(), (std::vector<UINT>{first.GetDialogId(), last.GetDialogId()}));
}

TEST_F(EventManagerTest, ReceiverClosingItselfStaysAliveUntilItReturns)
{
    auto* self = new CDeletedEventDlg(log);
    self->SetAutoDelete(true);
    ASSERT_TRUE(self->Create(kTestTemplate));
    ASSERT_TRUE(bus.Subscribe("rz_carrier", self->GetDialogId()));
    auto& after = Open({"rz_carrier"});
    bool aliveAfterDestroy = false;
    // The running hook is a member of the dialog, so deleting the dialog inside DestroyWindow
    // would destroy the lambda and its captures while they are in use.
    self->onEvent = [&, self](CAPPParamItem*) {
        self->DestroyWindow();
        aliveAfterDestroy = g_deleted == 0;
        self->m_record.SetValue("touched", "1"); // the object must still be there
    };

    CAPPParamItem tree;
    ASSERT_TRUE(bus.Publish("rz_carrier", 2, 0, &tree));
    EXPECT_TRUE(aliveAfterDestroy);
    // Deletion is put off past the hook, but it has happened by the time Publish returns.
    EXPECT_EQ(g_deleted, 1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.back().dialogId, after.GetDialogId());
}

TEST_F(EventManagerTest, DayChangeTravelsWithItsCodeAndMissingTreeArrivesEmpty)
{
    Open({"event_mday_changed"});
    std::string json;
    // The null check turns a missing tree into the text "null", so the test would fail at its last
    // line instead of crashing here.
    m_dialogs.front()->onEvent = [&](CAPPParamItem* tree) { json = tree ? tree->ToJson() : "null"; };
    ASSERT_TRUE(bus.Publish("event_mday_changed", kEventCodeDayChanged, 0, nullptr));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front().code, 2);
    EXPECT_NE(json, "null");
}

TEST_F(EventManagerTest, ReceiverPublishingInTurnDeliversAtOnceAndTheWalkGoesOn)
{
    auto& first = Open({"rz_order"});
    auto& second = Open({"rz_order", "rz_tracking_list"});
    auto& third = Open({"rz_order"});
    first.onEvent = [&](CAPPParamItem*) {
        // A local tree is enough because the nested Publish delivers before it returns. The log
        // keeps its dead address afterwards, so the comparison below copies only ids and names.
        CAPPParamItem tree;
        EXPECT_TRUE(bus.Publish("rz_tracking_list", 1, first.GetDialogId(), &tree));
    };
    CAPPParamItem tree;
    ASSERT_TRUE(bus.Publish("rz_order", 2, 0, &tree));
    std::vector<std::pair<UINT, std::string>> seen;
    for (const Delivery& d : log)
        seen.emplace_back(d.dialogId, d.name);
    // The second dialog gets the nested event before the "rz_order" that led to it: the first
    // dialog's hook runs to its end before the outer walk moves on.
    const std::vector<std::pair<UINT, std::string>> expected{{first.GetDialogId(), "rz_order"},
                                                             {second.GetDialogId(), "rz_tracking_list"},
                                                             {second.GetDialogId(), "rz_order"},
                                                             {third.GetDialogId(), "rz_order"}};
    EXPECT_EQ(seen, expected);
}

} // namespace
