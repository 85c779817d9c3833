// Every sample account is a person of its own: the header's 姓名 names that person, and 个人信息
// opens with the person's record and saves a larger font for them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace own_person_walk
{

struct Account {
    const char* user;
    const char* password;
    const char* person; // GBK, as the screen shows it
    // What the header's 姓名 shows: the person, or a customer's own login its customer.
    const char* header = nullptr;
};

const Account kAccounts[] = {
    {"demo", "demo123", "王晓明"},       {"admin", "Adm1n/+=", "刘建国"},
    {"sysadmin", "demo123", "黄涛"},     {"counter", "demo123", "李娜"},
    {"dispatcher", "demo123", "何军"},   {"storekeeper", "demo123", "钱进"},
    {"fleetmgr", "demo123", "马骏"},     {"finance", "demo123", "徐丽"},
    {"tmsclerk", "demo123", "谢芸"},     {"project3pl", "demo123", "高翔"},
    {"pssclerk", "demo123", "罗敏"},     {"demo3pl", "demo123", "陈晨"},
    {"demodirect", "demo123", "周立"},   {"demov1", "demo123", "吴刚"},
    {"demodispatch", "demo123", "郑浩"}, {"demoround", "demo123", "孙磊"},
    {"zhangwei", "Zw-2026", "张伟"},     {"hengda", "demo123", "陈慧", "杭州恒达纺织有限公司"},
};

// Fault: 个人信息 could not be saved by storekeeper, zhangwei or admin ("【用户信息不存在(storekeeper)】") and stood blank for finance, pssclerk, project3pl and hengda; the header named demo's 王晓明 for them.
// Shows: each sample account's header names its own person; its 个人信息 opens with that person and saves 字体大小 大
TEST(OwnPersonWalk, EveryAccountsOwnInformationOpensWithItsPersonAndSaves)
{
    for (const Account& account : kAccounts) {
        SCOPED_TRACE(account.user);
        Walkthrough walk(1600, 900);
        walk.Run([&account](Walkthrough& w) {
            w.LogIn(account.user, account.password);
            w.Expect(std::string("姓名: ") + (account.header != nullptr ? account.header : account.person));
            w.MarkCalls();
            OpenFarTile(w, "个人信息");
            (void)w.ExpectCall("/api/queryMe");
            HWND page = w.Root(w.Expect("字体大小:").window);
            w.Expect(account.person, page);
            // 用户类型 names the person's kind in the program's words, never by its code (the
            // account admin's name is its own).
            for (const std::string code : {"company", "tms", "wms", "custom", "driver", "admin"})
                EXPECT_TRUE(code == account.user || !w.Find(code, page)) << code;
            w.ChooseFromDropDown(page, "字体大小:", "大");
            w.MarkCalls();
            w.Click("保存", page);
            const FakeCall saved = w.ExpectCall("/api/updateMe");
            LetNoticeGo(w, "保存信息成功!");
            EXPECT_FALSE(w.Find("不存在"));
            const bool large = saved.json.find(R"("font_size":"2")") != std::string::npos ||
                               saved.json.find(R"("font_size":2)") != std::string::npos;
            EXPECT_TRUE(large) << saved.json;
        });
    }
}

} // namespace own_person_walk
