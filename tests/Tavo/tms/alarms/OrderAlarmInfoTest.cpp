// The alarm settings against the fake service: the form an opener gets by class name, the date
// hidden for a daily alarm, the content required, the alarm time made from the date and hour
// (past 2038 too), what the save sends, and a stored setting shown and saved again as an update.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/TmsOrderDialogCreators.h"
#include "Tavo/tms/alarms/OrderAlarmInfoDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

class OrderAlarmInfoTest : public ProgramWindowsPageTest
{
  protected:
    void SetUp() override
    {
        ProgramWindowsPageTest::SetUp();
        RegisterTmsOrderDialogCreators();
    }
    void CloseDialogs() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
    }
    // The settings as an opener makes them by class name, for the sample waybill's document or
    // with the fields of a stored setting.
    COrderAlarmInfoDlg& Open(const std::vector<std::pair<const char*, const char*>>& stored = {})
    {
        CloseDialogs();
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = stored.empty();
        args.SetField("order_id", "60001");
        args.SetField("order_type", "shipping_order");
        args.SetField("order_number", "HZ2612150031");
        for (const auto& [name, value] : stored)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("COrderAlarmInfoDlg", args);
        auto* settings = dynamic_cast<COrderAlarmInfoDlg*>(made.get());
        EXPECT_NE(settings, nullptr);
        (void)made.release();
        dialog.reset(settings);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return *dialog;
    }
    CControlItem* Field(const char* name) { return dialog->FindItemIn(COrderAlarmInfoDlg::kTable, name); }
    CControlItem* Top(const char* name) { return dialog->FindItem(name); }
    // A value picked or typed as the user would, with the dialog's reaction.
    void Pick(CControlItem* item, const char* value)
    {
        item->SetValue(value);
        dialog->OnItemChanged(0, item->id);
    }
    bool DateShown()
    {
        const CControlItem* day = Top(COrderAlarmInfoDlg::kDateItem);
        return day->visible != 0 && day->window != nullptr && (day->window->GetStyle() & WS_VISIBLE) != 0;
    }
    // 保存, as its button sends it; the warning it raised (GBK), empty when none.
    std::string SaveWarning()
    {
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dialog->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return warning;
    }
    std::map<std::string, std::string> SentFields(const std::string& path)
    {
        std::map<std::string, std::string> fields;
        const SentItems sent = ItemsSentTo(path);
        if (sent.empty())
            return fields;
        for (const std::string& field : sent.front()) {
            const size_t eq = field.find('=');
            fields[field.substr(0, eq)] = field.substr(eq + 1);
        }
        return fields;
    }
    size_t Saves() const
    {
        return fake.CallsTo("/api/insertOrderAlarm").size() + fake.CallsTo("/api/updateOrderAlarm").size();
    }

    // Local time eight hours ahead of UTC, and a clock stopped at 9 in the morning.
    const ScopedTimeZone zone{"CST-8"};
    const platform::test::PinnedWallClock clock{2026, 12, 28, 9, 40};
    std::unique_ptr<COrderAlarmInfoDlg> dialog;
};

TEST_F(OrderAlarmInfoTest, TheFormHoldsTheDocumentTheSessionAndAMomentThisHour)
{
    COrderAlarmInfoDlg& settings = Open();
    EXPECT_EQ(settings.m_captionText, CString("告警设置信息"));
    EXPECT_EQ(settings.m_tableName, CString("ORDER_ALARM"));
    // The opener's document, the session's company, department and account.
    const std::map<std::string, std::string> values = {
        {"order_id", "60001"},  {"order_type", "shipping_order"}, {"order_number", "HZ2612150031"},
        {"company_id", "1001"}, {"department_id", "12"},          {"op", "demo"},
        {"mode", "time"},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(Field(name.c_str())->GetValue().str(), value) << name;
    for (const char* hidden : {"id", "order_id", "company_id", "department_id", "alarm_time"})
        EXPECT_EQ(Field(hidden)->window, nullptr) << hidden;
    EXPECT_EQ(Field("order_number")->displayname, CString("单号："));
    EXPECT_EQ(Field("descr")->displayname, CString("告警内容："));
    EXPECT_NE(Field("descr")->valuealign & 0x8000000u, 0u);
    // Two rows of 30 px, then the content across the width.
    EXPECT_EQ(Field("mode")->name_rc.top - Field("order_type")->name_rc.top, 30);
    EXPECT_EQ(Field("descr")->name_rc.top - Field("mode")->name_rc.top, 30);
    // Both modes to choose from, and every hour of the day.
    std::vector<std::string> modes;
    for (const CControlItem* entry : Field("mode")->GetChildren())
        modes.push_back(entry->name.str() + "=" + entry->displayname.str());
    EXPECT_EQ(modes, (std::vector<std::string>{"time=具体时间", "day=按天循环"}));
    const CControlItem* hours = Top(COrderAlarmInfoDlg::kHourItem);
    ASSERT_EQ(hours->GetChildCount(), 24);
    EXPECT_EQ(hours->GetChild(0)->name, CString("0"));
    EXPECT_EQ(hours->GetChild(23)->name, CString("23"));
    EXPECT_EQ(Top(COrderAlarmInfoDlg::kDateItem)->GetValue(), CString("2026-12-28"));
    EXPECT_EQ(hours->GetValue(), CString("9"));
    EXPECT_TRUE(DateShown());
    EXPECT_NE(Top("alarm_hour_unit"), nullptr);

    Pick(Field("mode"), "day");
    EXPECT_FALSE(DateShown());
    Pick(Field("mode"), "time");
    EXPECT_TRUE(DateShown());

    // The picture: a small window, every field and caption inside it, the buttons below them.
    CRect client;
    settings.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 640);
    const CControlItem* save = settings.FindItemById(kCmdSave);
    ASSERT_TRUE(save != nullptr && save->window != nullptr);
    CRect button;
    save->window->GetWindowRect(&button);
    settings.ScreenToClient(&button);
    EXPECT_LE(button.bottom, client.bottom);
    for (const char* name : {"order_type", "order_number", "mode", "descr", "op"}) {
        EXPECT_GE(Field(name)->name_rc.left, 0) << name;
        EXPECT_LE(Field(name)->value_rc.right, client.right) << name;
        EXPECT_LT(Field(name)->value_rc.bottom, button.top) << name;
    }
    for (const char* name : {COrderAlarmInfoDlg::kDateItem, COrderAlarmInfoDlg::kHourItem, "alarm_hour_unit"})
        EXPECT_LE(Top(name)->value_rc.right, client.right) << name;
    const char* folder = std::getenv("TAVO_SHOT_DIR");
    const std::string path =
        (folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) /
        "order-alarm-settings.png";
    EXPECT_TRUE(platform::test::RenderWindow(settings.GetSafeHwnd()).SavePng(path.c_str())) << path;
}

TEST_F(OrderAlarmInfoTest, SavingNeedsTheContentAndSendsTheAlarmTimeOfTheMode)
{
    const struct {
        const char* what;
        const char* mode;
        const char* date;
        const char* hour;
        const char* descr;
        const char* warning; // null: saved
        const char* alarmTime;
    } cases[] = {
        {"no content", "time", "2026-12-30", "9", "", "【告警内容】不能为空!", nullptr},
        {"blank content", "day", "2026-12-30", "9", "   ", "【告警内容】不能为空!", nullptr},
        {"a moment", "time", "2026-12-30", "9", "回单未返厂，请催收", nullptr, "1798592400"},
        {"a moment past 2038", "time", "2040-01-01", "0", "合同到期", nullptr, "2208960000"},
        {"daily: the hour only", "day", "2040-01-01", "7", "每日对账", nullptr, "25200"},
        {"daily at midnight", "day", "2026-12-30", "0", "每日盘点", nullptr, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Pick(Field("mode"), c.mode);
        Pick(Top(COrderAlarmInfoDlg::kDateItem), c.date);
        Pick(Top(COrderAlarmInfoDlg::kHourItem), c.hour);
        Pick(Field("descr"), platform::GbkToUtf8String(c.descr).c_str());
        const size_t saves = Saves();
        const std::string warning = SaveWarning();
        if (c.warning != nullptr) {
            EXPECT_EQ(warning, c.warning);
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(Saves(), saves);
            EXPECT_EQ(::GetFocus(), Field("descr")->window->GetSafeHwnd());
            continue;
        }
        EXPECT_EQ(warning, "");
        ASSERT_TRUE(AwaitPost("/api/insertOrderAlarm", saves + 1));
        EXPECT_EQ(Saves(), saves + 1);
        const std::map<std::string, std::string> sent = SentFields("/api/insertOrderAlarm");
        EXPECT_EQ(sent.at("alarm_time"), c.alarmTime);
        EXPECT_EQ(sent.at("mode"), c.mode);
        EXPECT_EQ(sent.at("descr"), platform::GbkToUtf8String(c.descr));
        for (const auto& [name, value] : std::map<std::string, std::string>{{"order_id", "60001"},
                                                                            {"order_type", "shipping_order"},
                                                                            {"order_number", "HZ2612150031"},
                                                                            {"company_id", "1001"},
                                                                            {"department_id", "12"},
                                                                            {"op", "demo"}})
            EXPECT_EQ(sent.at(name), value) << name;
        // The date and hour the time was made from are the form's, not the table's.
        EXPECT_EQ(sent.count(COrderAlarmInfoDlg::kDateItem), 0u);
        EXPECT_EQ(sent.count(COrderAlarmInfoDlg::kHourItem), 0u);
        EXPECT_EQ(Field("alarm_time")->GetValue(), CString(c.alarmTime));
    }
}

TEST_F(OrderAlarmInfoTest, ASavedSettingIsUpdatedNeverInsertedTwice)
{
    Open();
    Pick(Top(COrderAlarmInfoDlg::kHourItem), "15");
    Pick(Field("descr"), platform::GbkToUtf8String("提货超时").c_str());
    EXPECT_EQ(SaveWarning(), "");
    ASSERT_TRUE(AwaitPost("/api/insertOrderAlarm"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Field("id")->GetValue() == "9311"; }, 5000));
    // A later hour, saved again: the stored setting is updated by its id.
    Pick(Top(COrderAlarmInfoDlg::kHourItem), "16");
    EXPECT_EQ(SaveWarning(), "");
    ASSERT_TRUE(AwaitPost("/api/updateOrderAlarm"));
    EXPECT_EQ(fake.CallsTo("/api/insertOrderAlarm").size(), 1u);
    const std::map<std::string, std::string> sent = SentFields("/api/updateOrderAlarm");
    EXPECT_EQ(sent.at("id"), "9311");
    EXPECT_EQ(sent.at("alarm_time"), "1798444800");
}

TEST_F(OrderAlarmInfoTest, AStoredSettingShowsTheDateAndHourOfItsTime)
{
    const struct {
        const char* mode;
        const char* alarmTime;
        const char* date; // the date shown
        const char* hour;
        bool dateShown;
    } cases[] = {
        {"time", "2208960000", "2040-01-01", "0", true},
        {"time", "1798592400", "2026-12-30", "9", true},
        // A daily alarm's hour; its date box is hidden and keeps today.
        {"day", "25200", "2026-12-28", "7", false},
        // A time that fits no hour of the day: today, this hour.
        {"day", "25260", "2026-12-28", "9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.alarmTime);
        Open({{"id", "9312"}, {"mode", c.mode}, {"alarm_time", c.alarmTime}, {"descr", "daily"}});
        EXPECT_EQ(Field("mode")->GetValue(), CString(c.mode));
        EXPECT_EQ(Top(COrderAlarmInfoDlg::kDateItem)->GetValue(), CString(c.date));
        EXPECT_EQ(Top(COrderAlarmInfoDlg::kHourItem)->GetValue(), CString(c.hour));
        EXPECT_EQ(DateShown(), c.dateShown);
    }
    // Saved unchanged, it goes to the update with its own id and time.
    Open({{"id", "9312"}, {"mode", "day"}, {"alarm_time", "25200"}, {"descr", "daily"}});
    EXPECT_EQ(SaveWarning(), "");
    ASSERT_TRUE(AwaitPost("/api/updateOrderAlarm"));
    EXPECT_EQ(fake.CallsTo("/api/insertOrderAlarm").size(), 0u);
    const std::map<std::string, std::string> sent = SentFields("/api/updateOrderAlarm");
    EXPECT_EQ(sent.at("id"), "9312");
    EXPECT_EQ(sent.at("alarm_time"), "25200");
}

} // namespace
