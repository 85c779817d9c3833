// The offered update from the login reply to the start of the updater: accepted and declined,
// every refused package with the check it failed, and transfers that fail.

#include "UpdateKit.h"
#include "tests/Tavo/core/LoginFixture.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/update/UpdateInfoDlg.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "src/system/Log.h"
#include "src/text/Utf8Literal.h"

#include <dirent.h>

#include <functional>
#include <map>
#include <mutex>

namespace
{

// What the publisher serves for one release, and the offer that points at it.
struct Release {
    std::string program;
    std::string package;
    std::string manifest;
    std::string version = "150";
    std::string md5;
};

class SelfUpdateTest : public LoginFixture
{
  public:
    void SetUp() override
    {
        LoginFixture::SetUp();
        SetUpdateReleaseKeyForTests(&kit.publicKey);
        CTavoDlg::s_updateLimits = {2, 1};
        files.SetResponder([this](const HttpRecorded& request) -> std::optional<HttpReply> {
            std::lock_guard<std::mutex> guard(m_filesMutex);
            const std::string path = request.head.substr(4, request.head.find(' ', 4) - 4);
            auto found = m_files.find(path);
            if (found == m_files.end())
                return HttpReply::Sized(404, "not here");
            return found->second;
        });
    }

    void TearDown() override
    {
        LoginFixture::TearDown();
        SetUpdateReleaseKeyForTests(nullptr);
        CTavoDlg::s_updateLimits = {};
    }

    Release GoodRelease()
    {
        Release r;
        r.program = UpdateKit::Program(30000);
        r.package = UpdateKit::Package(r.program);
        r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", r.version, r.package, r.program));
        r.md5 = UpdateKit::Md5(r.program);
        return r;
    }

    void Serve(const std::string& path, HttpReply reply)
    {
        std::lock_guard<std::mutex> guard(m_filesMutex);
        m_files[path] = std::move(reply);
    }

    void Publish(const Release& r)
    {
        Serve("/update/tavo.vzip.manifest", HttpReply::Sized(200, r.manifest));
        Serve("/update/tavo.vzip", HttpReply::Sized(200, r.package));
    }

    std::string PackageUrl() const { return files.Url("/update/tavo.vzip"); }

    // The offer as the version reply brings it.
    void Offer(const Release& r, const std::string& url)
    {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("app_version", r.version);
        reply.AddChild("descr", Utf8(u8"修复了若干问题"));
        reply.AddChild("url", url);
        reply.AddChild("md5", r.md5);
        dialog->OnAppVersionReply(&reply);
    }

    // Waits until the start goes on with the synchronisation, or the process was ended.
    bool WaitForOutcome()
    {
        return WaitFor([&] { return ApiCodes(kApiLoggedIn) > 0 || !RecordedProcess::EndsSoFar().empty(); });
    }

    // The files left in the temp folder.
    std::vector<std::string> TempFiles() const
    {
        std::vector<std::string> names;
        if (DIR* d = opendir(store.File("temp").c_str())) {
            while (const dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }

    // The next warning box hands its text over and closes.
    void CaptureWarning(std::string& shown)
    {
        platform::test::PushModalAction([&shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                shown = warning->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }

    UpdateKit kit;
    RecordedProcess process;
    HttpTestServer files;
    FakeService fake;

  private:
    std::mutex m_filesMutex;
    std::map<std::string, HttpReply> m_files;
};

std::string LoginWithOffer(const Release& r, const std::string& url)
{
    std::string json = FakeService::FixtureText("api_login.json");
    const std::string offer = "\"app_upgrade\":{\"app_version\":\"" + r.version +
                              "\",\"descr\":\"notes\",\"url\":\"" + url + "\",\"md5\":\"" + r.md5 + "\"},";
    json.insert(json.find("\"data\":{") + 8, offer);
    return json;
}

TEST_F(SelfUpdateTest, AcceptedOfferStartsTheCheckedProgramAsUpdaterAndEnds)
{
    Release r = GoodRelease();
    // The offer's MD5 in capitals still names the same program.
    for (char& c : r.md5)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Publish(r);
    OpenDialog(fake.Port());
    fake.QueueJson(LoginWithOffer(r, PackageUrl()));
    bool notesShown = false;
    platform::test::PushModalAction([&](HWND box) {
        notesShown = dynamic_cast<CUpdateInfoDlg*>(CWnd::FromHandle(box)) != nullptr;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    const std::map<std::string, std::string> accounts = FakeService::SampleSignIns();
    const auto& account = *accounts.begin();
    Press(account.first.c_str(), account.second.c_str());

    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(ApiCodes(kApiUpdateOffered), 1);
    EXPECT_TRUE(notesShown);
    ASSERT_EQ(RecordedProcess::StartsSoFar().size(), 1u);
    const std::string program = store.File("temp/tavo.exe");
    EXPECT_EQ(RecordedProcess::StartsSoFar()[0], (std::vector<std::string>{program, "upgrade"}));
    EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
    EXPECT_EQ(ApiCodes(kApiLoggedIn), 0);
    EXPECT_EQ(theLogisticsDB.GetConfig("update_version"), "0");
    // The started file is the program the manifest describes, owner-only and executable.
    std::string written;
    {
        std::FILE* f = std::fopen(program.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char block[4096];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof(block), f)) > 0)
            written.append(block, got);
        std::fclose(f);
    }
    EXPECT_EQ(written, r.program);
    struct stat st {
    };
    ASSERT_EQ(stat(program.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SelfUpdateTest, DeclinedOfferIsRememberedAndTheStartGoesOn)
{
    const Release r = GoodRelease();
    Publish(r);
    OpenDialog(fake.Port());
    platform::test::PushModalAnswer(IDCANCEL);
    Offer(r, PackageUrl());
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_TRUE(RecordedProcess::StartsSoFar().empty());
    EXPECT_TRUE(RecordedProcess::EndsSoFar().empty());
    EXPECT_EQ(theLogisticsDB.GetConfig("update_version"), "150");
    EXPECT_TRUE(dialog->IsWindowVisible());
}

TEST_F(SelfUpdateTest, ProgramUnpackedBeforeIsShownAgainWithoutADownloadWhileItsManifestHolds)
{
    const Release r = GoodRelease();
    Publish(r);
    OpenDialog(fake.Port());
    platform::test::PushModalAnswer(IDCANCEL);
    platform::test::PushModalAnswer(IDCANCEL);
    // The first run unpacks and is declined; the files stay until the next ordinary start.
    Offer(r, PackageUrl());
    ASSERT_TRUE(WaitForOutcome());
    const size_t requests = files.Requests().size();
    EXPECT_EQ(requests, 2u);
    recorder->Clear();
    Offer(r, PackageUrl());
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(files.Requests().size(), requests);
    EXPECT_EQ(ApiCodes(kApiRunUpdater), 1);

    // A kept manifest that no longer verifies sends the update through the download again.
    {
        std::FILE* f = std::fopen(store.File("temp/tavo.manifest").c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, -5, SEEK_END);
        std::fputc('9', f);
        std::fclose(f);
    }
    recorder->Clear();
    platform::test::PushModalAnswer(IDCANCEL);
    Offer(r, PackageUrl());
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(files.Requests().size(), requests + 2);
}

struct RefusalCase {
    const char* name;
    std::function<void(Release&, const UpdateKit&)> spoil;
    const char* message;
    unsigned ownVersion = 149;
};

TEST_F(SelfUpdateTest, RefusedPackagesNameTheFailedCheckLeaveNothingAndGoOn)
{
    const std::vector<RefusalCase> cases = {
        {"another key",
         [](Release& r, const UpdateKit&) {
             r.manifest = UpdateKit().Sign(UpdateKit::ManifestJson("tavo", "150", r.package, r.program));
         },
         "更新包签名无效，已取消本次更新！"},
        {"altered byte",
         [](Release& r, const UpdateKit&) { r.manifest[r.manifest.find("exe_size") + 11] ^= 1; },
         "更新包签名无效，已取消本次更新！"},
        {"another product",
         [](Release& r, const UpdateKit& kit) {
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo-lite", "150", r.package, r.program));
         },
         "更新包不属于本程序，已取消本次更新！"},
        {"another version",
         [](Release& r, const UpdateKit& kit) {
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "151", r.package, r.program));
         },
         "更新包版本与提供的版本不符，已取消本次更新！"},
        {"downgrade", [](Release&, const UpdateKit&) {}, "更新包版本不高于当前版本，已取消本次更新！", 160},
        {"package hash off",
         [](Release& r, const UpdateKit& kit) {
             std::string other = r.package;
             other[20] ^= 1;
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", other, r.program));
         },
         "更新包校验值不符，已取消本次更新！"},
        {"package size off",
         [](Release& r, const UpdateKit& kit) {
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package + "x", r.program));
         },
         "更新包大小不符，已取消本次更新！"},
        {"truncated",
         [](Release& r, const UpdateKit& kit) {
             r.package.resize(r.package.size() - 40);
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package, r.program));
         },
         "更新包格式错误，已取消本次更新！"},
        {"wrong magic",
         [](Release& r, const UpdateKit& kit) {
             r.package = UpdateKit::Package(r.program, static_cast<uint32_t>(r.program.size()), "\xFE\xFA");
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package, r.program));
         },
         "更新包格式错误，已取消本次更新！"},
        {"declared length not the program's",
         [](Release& r, const UpdateKit& kit) {
             r.package = UpdateKit::Package(r.program, static_cast<uint32_t>(r.program.size() + 1));
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package, r.program));
         },
         "更新包内程序长度不符，已取消本次更新！"},
        {"a few KB inflating past the length",
         [](Release& r, const UpdateKit& kit) {
             const std::string small = UpdateKit::Program(1000, 7);
             r.package = UpdateKit::Package(std::string(200000, 'z'), 1000);
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package, small));
             r.md5 = UpdateKit::Md5(small);
         },
         "更新包解压后超出声明长度，已取消本次更新！"},
        {"program hash off",
         [](Release& r, const UpdateKit& kit) {
             const std::string other = UpdateKit::Program(r.program.size(), 9);
             r.manifest = kit.Sign(UpdateKit::ManifestJson("tavo", "150", r.package, other));
         },
         "更新程序校验值不符，已取消本次更新！"},
        {"offer MD5 off", [](Release& r, const UpdateKit&) { r.md5 = UpdateKit::Md5("another program"); },
         "更新程序与服务器提供的MD5不符，已取消本次更新！"},
    };
    OpenDialog(fake.Port());
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Release r = GoodRelease();
        c.spoil(r, kit);
        Publish(r);
        recorder->Clear();
        RecordedProcess::Clear();
        dialog->GetSession().versionCode = 149;
        std::string shown;
        CaptureWarning(shown);
        Offer(r, PackageUrl());
        dialog->GetSession().versionCode = c.ownVersion;
        ASSERT_TRUE(WaitForOutcome());
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(ApiCodes(kApiRunUpdater), 0);
        EXPECT_TRUE(RecordedProcess::StartsSoFar().empty());
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        platform::test::ClearModalScript();
    }
}

struct TransportCase {
    const char* name;
    std::function<std::string(SelfUpdateTest&)> url; // the offer's package address
    std::function<void(SelfUpdateTest&, const Release&)> serve;
    size_t requests; // transfers the server saw
};

TEST_F(SelfUpdateTest, FailedTransfersGoOnWithoutAMessage)
{
    auto package = [](SelfUpdateTest& t) { return t.PackageUrl(); };
    const std::vector<TransportCase> cases = {
        {"cannot start",
         [](SelfUpdateTest&) {
             return "http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) +
                    "/update/tavo.vzip";
         },
         [](SelfUpdateTest&, const Release&) {}, 0},
        {"not a web address", [](SelfUpdateTest&) { return std::string("ftp://127.0.0.1/update/tavo.vzip"); },
         [](SelfUpdateTest&, const Release&) {}, 0},
        {"credentials in the address",
         [](SelfUpdateTest& t) {
             std::string url = t.PackageUrl();
             return url.insert(7, "user:secret@");
         },
         [](SelfUpdateTest&, const Release&) {}, 0},
        {"manifest moved (302)", package,
         [](SelfUpdateTest& t, const Release&) {
             t.Serve("/update/tavo.vzip.manifest",
                     HttpReply::Sized(302, "", "Location: " + t.files.Url("/elsewhere") + "\r\n"));
         },
         1},
        {"package missing (404)", package,
         [](SelfUpdateTest& t, const Release& r) {
             t.Serve("/update/tavo.vzip.manifest", HttpReply::Sized(200, r.manifest));
             t.Serve("/update/tavo.vzip", HttpReply::Sized(404, "gone"));
         },
         2},
        {"package cut", package,
         [](SelfUpdateTest& t, const Release& r) {
             t.Serve("/update/tavo.vzip.manifest", HttpReply::Sized(200, r.manifest));
             t.Serve("/update/tavo.vzip", HttpReply::Sized(200, r.package).CutAfter(2000));
         },
         2},
        {"manifest trickles past the deadline", package,
         [](SelfUpdateTest& t, const Release& r) {
             t.Serve("/update/tavo.vzip.manifest", HttpReply::Sized(200, r.manifest).SplitEveryByte(40));
         },
         1},
        {"server never answers", package,
         [](SelfUpdateTest& t, const Release&) {
             t.Serve("/update/tavo.vzip.manifest", HttpReply::Silent());
         },
         1},
        {"package larger than its manifest says", package,
         [](SelfUpdateTest& t, const Release& r) {
             t.Serve("/update/tavo.vzip.manifest", HttpReply::Sized(200, r.manifest));
             t.Serve("/update/tavo.vzip", HttpReply::Sized(200, r.package + std::string(5000, 'x')));
         },
         2},
    };
    OpenDialog(fake.Port());
    for (const TransportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Release r = GoodRelease();
        const size_t before = files.Requests().size();
        c.serve(*this, r);
        recorder->Clear();
        bool boxShown = false;
        platform::test::PushModalAction([&](HWND box) {
            boxShown = true;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Offer(r, c.url(*this));
        ASSERT_TRUE(WaitForOutcome());
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(ApiCodes(kApiRunUpdater), 0);
        EXPECT_EQ(files.Requests().size() - before, c.requests);
        platform::test::ClearModalScript();
    }
}

TEST_F(SelfUpdateTest, SecondDownloadUnpacksTheSameWayAndStopsThere)
{
    const Release r = GoodRelease();
    Publish(r);
    OpenDialog(fake.Port());
    CAPPParamItem offer;
    offer.AddChild("app_version", r.version);
    offer.AddChild("url", PackageUrl());
    offer.AddChild("md5", r.md5);
    ASSERT_TRUE(dialog->TakeUpdateOffer(offer, false));
    dialog->StartUpdateDownload2();
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiUpdateUnpacked2) > 0 || ApiCodes(kApiLoggedIn) > 0; }));
    EXPECT_EQ(ApiCodes(kApiUpdateDownloaded2), 1);
    EXPECT_EQ(ApiCodes(kApiUpdateUnpacked2), 1);
    EXPECT_EQ(ApiCodes(kApiRunUpdater), 0);
    EXPECT_TRUE(PathFileExists(store.File("temp/up.vzip").c_str()));
    EXPECT_TRUE(PathFileExists(store.File("temp/tavo.exe").c_str()));
}

TEST_F(SelfUpdateTest, BuildWithoutReleaseKeyRefusesEveryOfferWithoutFetching)
{
    SetUpdateReleaseKeyForTests(nullptr);
    ASSERT_EQ(UpdateReleaseKey(), nullptr);
    const Release r = GoodRelease();
    Publish(r);
    OpenDialog(fake.Port());
    Offer(r, PackageUrl());
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_TRUE(files.Requests().empty());
    EXPECT_EQ(ApiCodes(kApiRunUpdater), 0);
}

TEST_F(SelfUpdateTest, OffersTakenOnlyAboveTheOwnVersionAndNotTheDeclinedOne)
{
    struct Case {
        const char* version;
        const char* url;
        const char* md5;
        const char* declined;
        bool login; // the login's offer (declined test) or the version reply's
        bool pending;
    };
    const Case cases[] = {
        {"150", "http://h/p", "ab", "", true, true},    {"149", "http://h/p", "ab", "", true, false},
        {"x150", "http://h/p", "ab", "", true, false},  {"150", "http://h/p", "ab", "150", true, false},
        {"151", "http://h/p", "ab", "150", true, true}, {"150", "", "ab", "", true, false},
        {"150", "http://h/p", "", "", true, false},     {"150", "http://h/p", "ab", "150", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " declined " + c.declined);
        ASSERT_TRUE(theLogisticsDB.SetConfig("update_version", c.declined));
        CTavoDlg fresh(nullptr);
        CAPPParamItem offer;
        offer.AddChild("app_version", c.version);
        offer.AddChild("url", c.url);
        offer.AddChild("md5", c.md5);
        EXPECT_EQ(fresh.TakeUpdateOffer(offer, c.login), c.pending);
    }
}

} // namespace
