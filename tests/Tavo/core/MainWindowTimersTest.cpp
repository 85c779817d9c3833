// The main window's two working timers on the hand-driven clock: the day change published on
// the event bus and the new-waybill poll.

#include "MainWindowFixture.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/framework/events/RZEventManager.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

constexpr UINT kReceiverTemplate = 7301;

// A dialog that counts the events of one name it receives.
class EventReceiver : public CMyDialog
{
  public:
    explicit EventReceiver(const char* name) : CMyDialog(kReceiverTemplate, nullptr), m_name(name) {}
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem*) override
    {
        if (eventName == m_name && code == 2)
            ++received;
    }
    int received = 0;

  private:
    const char* m_name;
};

class MainWindowTimers : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        DialogTemplate t;
        t.id = kReceiverTemplate;
        t.style = WS_POPUP;
        t.cx = 50;
        t.cy = 30;
        RegisterDialogTemplate(t);
        platform::test::UseManualClock(true);
    }

    // Lets the window timers run for that many milliseconds of the clock.
    static void Run(DWORD milliseconds)
    {
        platform::test::AdvanceClock(milliseconds);
        platform::test::ProcessEvents();
    }

    void GrantNewWaybillNotice(bool right, bool option)
    {
        CSession& session = dialog->GetSession();
        session.newOrderNotify = option;
        if (right)
            session.rightsList->AddObject("item")->AddChild("name", "rz_s_order_mg");
    }

    bool WaitForCalls(const FakeService& fake, int count)
    {
        return WaitFor([&] { return CallsTo(fake, "/api/queryNewRZSOrder") == count; });
    }
};

TEST_F(MainWindowTimers, DayChangeIsPublishedOnceAtTheFirstTickOfTheNewDay)
{
    s_now = LocalTime(2026, 12, 16, 23, 59, 30);
    FakeService fake;
    LogInAndBuild(fake);
    EventReceiver receiver("event_mday_changed");
    ASSERT_TRUE(receiver.Create(kReceiverTemplate, nullptr));
    ASSERT_TRUE(theEventManager->Subscribe("event_mday_changed", receiver.GetDialogId()));

    Run(20000); // 23:59:50, same day
    EXPECT_EQ(receiver.received, 0);
    s_now = LocalTime(2026, 12, 17, 0, 0, 10);
    Run(10000); // no tick of the 20 s timer yet
    EXPECT_EQ(receiver.received, 0);
    Run(10000);
    EXPECT_EQ(receiver.received, 1);
    s_now += 20;
    Run(20000);
    Run(20000);
    EXPECT_EQ(receiver.received, 1);
    receiver.DestroyWindow();
}

TEST_F(MainWindowTimers, NewWaybillPollNeedsRightAndOptionThenRunsEvery300Seconds)
{
    FakeService fake;
    LogInAndBuild(fake);
    const size_t afterLogin = fake.Calls().size();
    // The waybill pages hear of new waybills.
    EventReceiver pages(kNewWaybillsEvent);
    ASSERT_TRUE(pages.Create(kReceiverTemplate, nullptr));
    ASSERT_TRUE(theEventManager->Subscribe(kNewWaybillsEvent, pages.GetDialogId()));

    struct Grant {
        bool right;
        bool option;
    };
    dialog->GetSession().rightsList->Clear(); // the sample account holds the right: start without it
    for (Grant grant : {Grant{false, true}, Grant{true, false}}) {
        GrantNewWaybillNotice(grant.right, grant.option);
        Run(10000);
        s_now += 400;
        Run(10000);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(CallsTo(fake, "/api/queryNewRZSOrder"), 0);
        dialog->GetSession().rightsList->Clear();
    }
    EXPECT_EQ(fake.Calls().size(), afterLogin);

    // The option turned on later: the next tick asks at once.
    GrantNewWaybillNotice(true, true);
    fake.QueueJson(R"({"code":"0","count":"0"})");
    Run(10000);
    ASSERT_TRUE(WaitForCalls(fake, 1));
    ASSERT_TRUE(WaitFor([&] { return fake.Calls().size() == afterLogin + 1; }));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(dialog->GetSession().newWaybillMark);
    EXPECT_EQ(pages.received, 0);

    for (int tick = 0; tick < 29; ++tick) { // 290 s of ticks: no second request
        s_now += 10;
        Run(10000);
    }
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(CallsTo(fake, "/api/queryNewRZSOrder"), 1);

    fake.QueueJson(R"({"code":"0","count":"3"})");
    s_now += 10;
    Run(10000);
    ASSERT_TRUE(WaitForCalls(fake, 2));
    ASSERT_TRUE(WaitFor([&] { return dialog->GetSession().newWaybillMark; }));
    EXPECT_EQ(pages.received, 1);
    const FakeCall last = LastCallTo(fake, "/api/queryNewRZSOrder");
    EXPECT_TRUE(last.signatureOk);
    EXPECT_EQ(last.json, R"({"offset":"0","rows":"0"})");
    pages.DestroyWindow();
}

TEST_F(MainWindowTimers, NewWaybillReplyWithoutCountChangesNothing)
{
    FakeService fake;
    LogInAndBuild(fake);
    GrantNewWaybillNotice(true, true);
    fake.QueueJson(R"({"code":"500","msg":"busy"})");
    Run(10000);
    ASSERT_TRUE(WaitForCalls(fake, 1));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(dialog->GetSession().newWaybillMark);
}

} // namespace
