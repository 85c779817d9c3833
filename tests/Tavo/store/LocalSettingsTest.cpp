/*
 * Writes settings through a store opened on the fixture's file and reads them back, partly with
 * the store's own getters and partly with plain SQL through RawValue, so a mistake shared by
 * setter and getter would still show. Texts full of quotes, wildcards and control bytes take the
 * same path as ordinary ones. Further tests provoke a refused insert and a lock held by a second
 * connection, then check how parameters, row counts and a conversion into a fixed wide buffer
 * respect their limits.
 */
#include <thread>

#include "StoreFixture.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/store/BusyWaitWatch.h"

namespace
{

using LocalSettingsTest = StoreFixture;

// Values that must reach the file and come back byte for byte.
const std::vector<std::string>& HostileValues()
{
    // The explicit length 8 keeps the bytes behind the embedded zero, where a plain literal would
    // end at "nul". In the entry made of escapes every second byte is 0x5C, the ASCII backslash.
    // Entries must stay distinct, because the test of names expects one CONFIG row for each.
    static const std::vector<std::string> values = {
        "it's \"quoted\"",          "100%", "a_b", "'); drop table CONFIG; --", std::string("nul\0byte", 8),
        "\xB1\x5C\xC2\x5C\xBF\x5C", "null", "",
    };
    return values;
}

} // namespace

TEST_F(LocalSettingsTest, ConfigValuesRoundTripUnchangedAndReplaceTheirRow)
{
    for (const std::string& value : HostileValues()) {
        // Each pass writes under the same name, so the count of 1 after the loop proves that eight
        // writes left one row.
        ASSERT_TRUE(db.SetConfig("note", CString(value)));
        EXPECT_EQ(db.GetConfig("note").str(), value);
    }
    EXPECT_EQ(RawValue("select count(*) from CONFIG where name='note'"), "1");
    EXPECT_EQ(db.GetConfig("absent").str(), "");
}

TEST_F(LocalSettingsTest, HostileNamesAreKeysNotStatementText)
{
    for (const std::string& name : HostileValues()) {
        ASSERT_TRUE(db.SetConfig(CString(name), "v"));
        EXPECT_EQ(db.GetConfig(CString(name)).str(), "v") << name;
    }
    // Holds only if every name made a row of its own and the table outlived the entry that spells
    // a drop statement.
    EXPECT_EQ(RawValue("select count(*) from CONFIG"), std::to_string(HostileValues().size()));
}

TEST_F(LocalSettingsTest, FreeWrappersReachTheGlobalStore)
{
    // The wrappers take no store, so the global one must be open on this file first. It outlives
    // the test, hence the explicit Close at the end.
    ASSERT_TRUE(theLogisticsDB.Open(path.c_str()));
    EXPECT_EQ(GetConfigValue("username").str(), "");
    EXPECT_TRUE(SetConfigValue("username", "王五"));
    EXPECT_EQ(GetConfigValue("username").str(), "王五");
    theLogisticsDB.Close();
}

TEST_F(LocalSettingsTest, AFailedInsertKeepsTheSettingItReplaces)
{
    ASSERT_TRUE(db.SetConfig("savepwd", "true"));
    // The trigger refuses the insert alone, so a save that first removes the old row gets that far
    // and then fails. The old value survives only if the removal is undone too.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on CONFIG "
                           "begin select raise(abort, 'refused'); end"));
    EXPECT_FALSE(db.SetConfig("savepwd", "false"));
    EXPECT_EQ(db.GetConfig("savepwd").str(), "true");
}

TEST_F(LocalSettingsTest, AReaderWaitsForASecondConnectionThatHoldsTheLock)
{
    ASSERT_TRUE(db.SetConfig("savepwd", "true"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // With nobody letting go of the lock the read gives up and returns empty text, which a caller
    // cannot tell from a missing setting.
    EXPECT_EQ(db.GetConfig("savepwd").str(), "");
    // The watch must exist before the reader starts, or its first pause could be missed.
    BusyWaitWatch watch;
    // The other connection lets go once the reader is seen waiting for it.
    std::thread releaser([other, &watch] {
        EXPECT_TRUE(watch.WaitForFirstPause());
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(db.GetConfig("savepwd").str(), "true");
    watch.WriterFinished();
    // The thread uses the second connection, so it must have ended before that connection is
    // closed.
    releaser.join();
    sqlite3_close(other);
}

TEST_F(LocalSettingsTest, UserConfigMatchesUserNamesWithoutCaseAndTrimsStoredText)
{
    ASSERT_TRUE(db.SetUserConfig("admin", "cur_tab", "30"));
    ASSERT_TRUE(db.SetUserConfig("Admin", "cur_tab", "31"));
    EXPECT_EQ(RawValue("select count(*) from USER_CONFIG"), "1");
    // The spaces are planted in the row past the setter, so the getter has to trim the stored
    // columns before it compares.
    ASSERT_TRUE(db.Execute("update USER_CONFIG set name=' cur_tab ', username='Admin '"));
    EXPECT_EQ(db.GetUserConfig("Admin", "cur_tab").str(), "31");
}

TEST_F(LocalSettingsTest, ConfigParamsFollowTheirScopeRules)
{
    ASSERT_TRUE(db.SetConfigParam("7", "3", "config", "close_alarm", "", "", "", "1"));
    ASSERT_TRUE(db.SetConfigParam("7", "3", "xml", "provision", "", "<item/>", "2", nullptr));
    ASSERT_TRUE(db.SetConfigParam("0", "0", "global_variables", "host", "", "", "", "h1"));
    ASSERT_TRUE(db.SetConfigParam("7", "9", "ui", "grid", "Li", "<ui/>", "", "u"));
    // This getter takes no company or department, yet must find one row filed under 7 and 3 and
    // the next filed under 0 and 0.
    EXPECT_EQ(db.GetConfigParam("config", "close_alarm", "").str(), "1");
    EXPECT_EQ(db.GetConfigParam("global_variables", "host", "").str(), "h1");
    // Stored as "provision" and asked for in capitals: the code is matched without regard to case.
    EXPECT_EQ(db.GetParamContent("7", "3", "PROVISION", "", "").str(), "<item/>");
    EXPECT_EQ(RawValue("select value from CONFIG_PARAMS where code='provision'"), "");
    EXPECT_EQ(db.GetTypedParamContent("ui", "grid", "li").str(), "<ui/>");
    EXPECT_EQ(db.GetTypedParamContent("xml", "grid").str(), "");
    // With a user name the row goes in every department of the company.
    ASSERT_TRUE(db.SetConfigParam("7", "3", "UI", "GRID", "LI", "<new/>", "", "u"));
    // The earlier row sat in department 9 and the new one is in 3. LOWER counts both spellings, so
    // a leftover would make this 2.
    EXPECT_EQ(RawValue("select count(*) from CONFIG_PARAMS where LOWER(code)='grid'"), "1");
}

TEST_F(LocalSettingsTest, ParamsSettingsAndTabsReadBackTheirRows)
{
    ASSERT_TRUE(db.SetParamsSetting("7", "3", "open_log", "1"));
    ASSERT_TRUE(db.SetParamsSetting("7", "3", "open_log", "0"));
    ASSERT_TRUE(db.SetParamsSetting("7", "3", "precision", "2"));
    CAPPParamItem settings;
    EXPECT_EQ(db.GetParamsSettings("7", "3", &settings), 0);
    ASSERT_EQ(settings.children.size(), 2u);
    EXPECT_EQ(settings.children[0]->GetChildValue("value"), "0");
    // An empty scope or a company that is not a number must delete nothing, rather than fall back
    // to deleting everything.
    db.DeleteParamsSettings("", "", "");
    db.DeleteParamsSettings("abc", "", "");
    EXPECT_EQ(RawValue("select count(*) from RZ_PARAMS_SETTING"), "2");
    db.DeleteParamsSettings("7", "3", "precision");
    EXPECT_EQ(RawValue("select count(*) from RZ_PARAMS_SETTING"), "1");

    CAPPParamItem tabs;
    EXPECT_FALSE(db.GetUserTabs("li", &tabs));
    ASSERT_TRUE(db.Execute("insert into USER_TAB(username,tab_id,seq) values('li',52,1),('li',50,0)"));
    EXPECT_TRUE(db.GetUserTabs("li", &tabs));
    ASSERT_EQ(tabs.children.size(), 2u);
    // Tab 50 was inserted second but has seq 0, so it comes first.
    EXPECT_EQ(tabs.children[0]->value, "50");
}

TEST_F(LocalSettingsTest, RowCountsFollowTheirTableScope)
{
    ASSERT_TRUE(db.Execute("insert into RZ_REGION(id,name) values(1,'a'),(2,'b')"));
    ASSERT_TRUE(db.Execute("insert into RZ_GOODS_NAME(company_id,department_id,name) "
                           "values(7,3,'x'),(7,4,'y')"));
    EXPECT_EQ(db.CountRows("RZ_REGION"), 2);
    // Goods names are counted only in the store's own department: the row of department 4 is left
    // out, while regions are counted whole.
    EXPECT_EQ(db.CountRows("RZ_GOODS_NAME"), 1);
    EXPECT_EQ(db.CountRows("CITY"), 0);
    EXPECT_EQ(db.CountRows("RZ_REGION; drop table CONFIG"), 0);
}

TEST(GbkToWideBufferTest, ConvertsOnlyWhenTheTextFitsWithItsTerminator)
{
    // The fill of 'x' shows whether anything was written: after 1022 letters index 0 still holds
    // it, after 1021 the text is there with its zero at index 1021.
    std::vector<char16_t> buffer(1023, u'x');
    GbkToWideBuffer(std::string(1022, 'a').c_str(), buffer.data(), 1023);
    EXPECT_EQ(buffer[0], u'x');
    GbkToWideBuffer(std::string(1021, 'a').c_str(), buffer.data(), 1023);
    EXPECT_EQ(buffer[0], u'a');
    EXPECT_EQ(buffer[1021], u'\0');
    GbkToWideBuffer("中文", buffer.data(), 1023);
    EXPECT_EQ(std::u16string(buffer.data()), u"中文");
}
