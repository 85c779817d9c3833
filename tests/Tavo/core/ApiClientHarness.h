#pragma once
// An API client wired to the fake service, with a dialog registry and a main window that
// record what reaches them.

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/ReplyTargets.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/support/FakeService.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// A posted window message as the main window would receive it.
struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Stands in for theDialogMap and the window system: open dialogs keep their reply lists.
class RecordingTargets : public CReplyTargets
{
  public:
    void OpenDialog(UINT id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dialogs[id];
    }
    void CloseDialog(UINT id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dialogs.erase(id);
    }
    bool PostReplyToDialog(UINT dialogId, CAPPParamItem* tree) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_dialogs.find(dialogId);
        if (found == m_dialogs.end())
            return false;
        found->second.emplace_back(tree);
        ++m_dialogReplies;
        return true;
    }
    void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posts.push_back({window, message, wParam, lParam});
    }
    // The replies a dialog holds, taken out of its list.
    std::vector<std::unique_ptr<CAPPParamItem>> TakeReplies(UINT id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        replies.swap(m_dialogs[id]);
        return replies;
    }
    std::vector<PostedMessage> Posts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_posts;
    }
    size_t CountPosts(UINT message, WPARAM wParam) const
    {
        size_t count = 0;
        for (const PostedMessage& post : Posts())
            count += post.message == message && post.wParam == wParam ? 1 : 0;
        return count;
    }
    size_t DialogReplyCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_dialogReplies;
    }

  private:
    mutable std::mutex m_mutex;
    std::map<UINT, std::vector<std::unique_ptr<CAPPParamItem>>> m_dialogs;
    std::vector<PostedMessage> m_posts;
    size_t m_dialogReplies = 0;
};

inline const HWND kMainWindow = reinterpret_cast<HWND>(0x5150);

// Waits up to timeout (times the build's wait scale) for the condition; true when it held.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + timeout * platform::test::kWaitScale;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The client set up as the main dialog sets it up, pointed at the fake service.
inline void ConnectToFake(CRZAPIClient& client, const FakeService& fake, RecordingTargets& targets)
{
    PointAtFake(client, fake);
    client.SetReplyTargets(&targets);
    client.SetNotifyWindow(kMainWindow);
}
