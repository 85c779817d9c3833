// The service's stand-in as a program of its own: the fake service of the tests, answering
// every request from its sample data on 127.0.0.1, so that the client can be run and looked at
// on this machine without the hosted service. It is test code, not the service.
//
//   tavo_fake_service [--port-file FILE] [--store FILE] [--refuse-waybill NUMBER MESSAGE]... [--grant-right
//   NAME]...
//                     [--grant-right-to USER NAME]...
//
// --store keeps the records in that SQLite file (made from the sample data when it holds none).
//
// Prints the port it listens on (and writes it to FILE once it answers), logs one line per
// request, and runs until interrupted.

#include "tests/harness/TestDay.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

void PrintNewCalls(const FakeService& fake, size_t& printed)
{
    const std::vector<FakeCall> calls = fake.Calls();
    for (; printed < calls.size(); ++printed) {
        const FakeCall& call = calls[printed];
        std::printf("%s %s %s\n", call.method.c_str(), call.path.c_str(),
                    call.signatureOk ? ("signed by " + call.userName).c_str() : "not signed by any account");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string portFile;
    std::string storeFile;
    std::vector<std::pair<std::string, std::string>> refused;
    std::vector<std::string> granted;
    std::vector<std::pair<std::string, std::string>> grantedTo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port-file") == 0 && i + 1 < argc) {
            portFile = argv[++i];
        } else if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) {
            storeFile = argv[++i];
        } else if (std::strcmp(argv[i], "--refuse-waybill") == 0 && i + 2 < argc) {
            refused.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--grant-right") == 0 && i + 1 < argc) {
            granted.emplace_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--grant-right-to") == 0 && i + 2 < argc) {
            grantedTo.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--port-file FILE] [--store FILE] [--refuse-waybill NUMBER MESSAGE]...\n",
                         argv[0]);
            return 2;
        }
    }

    // The server's thread must not take the stop signals; the main thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Started by a test, it keeps the test's day; the demo's stays on the machine's, as the
    // program it serves does, and numbers what it records on that day.
    const bool onTestDay = std::getenv(test_day::kVariable) != nullptr && test_day::MoveToTestDay();
    FakeService fake(storeFile);
    if (!onTestDay)
        fake.RecordStore().NumberOnTheClocksDay();
    // An upload of such a waybill is answered with the message (UTF-8) instead of being taken.
    for (const auto& [number, message] : refused)
        fake.RefuseWaybill(number, message);
    // The sample accounts' logins hold these rights too.
    for (const std::string& right : granted)
        fake.GrantRight(right);
    for (const auto& [user, right] : grantedTo)
        fake.GrantRightTo(user, right);
    fake.ServeFixtures();

    std::printf("The service's stand-in (test data only) listens on 127.0.0.1:%u\n", fake.Port());
    std::printf("Sample accounts:");
    for (const auto& [user, password] : FakeService::SampleSignIns())
        std::printf(" %s/%s", user.c_str(), password.c_str());
    std::printf("\n");
    std::fflush(stdout);
    if (!portFile.empty()) {
        // Written whole under another name first, so that a reader never sees half a number.
        const std::string partial = portFile + ".part";
        std::ofstream(partial) << fake.Port() << '\n';
        if (std::rename(partial.c_str(), portFile.c_str()) != 0) {
            std::perror("port file");
            return 1;
        }
    }

    size_t printed = 0;
    const timespec poll{0, 200 * 1000 * 1000};
    for (;;) {
        const int signal = sigtimedwait(&stopSignals, nullptr, &poll);
        PrintNewCalls(fake, printed);
        if (signal > 0)
            break;
    }
    std::printf("The service's stand-in stops.\n");
    return 0;
}
