#pragma once

#include "src/http/HTTPClient.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// Makes a socket non-blocking; 0, or -1 after logging the error.
int SetNonBlocking(SOCKET s);

// File transfer agent: downloads and uploads on a worker thread of their own (or on the
// caller's), and a kept-open connection that sends queued messages one after another.
// Hooks and callbacks run on the worker thread; a class that overrides them calls Close in its
// own destructor, so that no hook runs while it is being torn down.
class CHTTPUA : public CHTTPClient
{
  public:
    using ReplyCallback = void (*)(int userData, int caller1, int caller2, int caller3, const char* path,
                                   const char* tag, int caller4, int code, const char* body, size_t length);
    using FinishCallback = void (*)(int userData, int code);

    static constexpr int kPartSize = 0x7fffff;

    CHTTPUA();
    ~CHTTPUA() override;

    // GET url into the file at path: kStartOk when started, else a kStart* failure
    // (src/http/ResultCodes.h). A synchronous call returns once the transfer has ended: kStartOk
    // when the file was written, else the transfer's end code.
    [[nodiscard]] int DownloadFile(const std::string& url, const std::string& path, bool synchronous);
    // POST the whole file, read part by part as it goes out; results as DownloadFile,
    // kStartNoSocket also when the file cannot be read.
    [[nodiscard]] int UploadFile(const std::string& url, const std::string& filePath, const std::string& type,
                                 const std::string& subtype, bool synchronous);
    // Kept-open connection to url; kStartOk, kStartBadUrl, else as Reopen.
    [[nodiscard]] int Open(const std::string& url);
    [[nodiscard]] int OpenKeepQueue(const std::string& url);
    // kStartOk, kStartNoHost, kStartNoSocket, kStartBadUrl (not non-blocking) or kStartRefused.
    [[nodiscard]] int Reopen();
    // Completes a request and queues it; the agent owns it from then on.
    int Enqueue(std::unique_ptr<CHTTPMsg> msg);
    // Stops the worker (waiting for it) and releases the connection and the file.
    void Close(bool withQueue);
    // Ends the download or upload under way as its deadline passing would: it ends timed out,
    // with the time-out's text. For a caller that must not wait it out.
    void ExpireTransfer();
    // Removes the temporary files that downloads of other processes left in folder (a killed
    // run cannot remove its own); this process's are left to their downloads.
    static void RemoveStaleParts(const std::string& folder);
    // Removes the one file when its name is that of another process's download part; false when
    // it is not one, or is gone.
    static bool RemoveStalePart(const std::filesystem::path& part);
    // Waits up to 5 s for the connect to finish; 0, or -1 with the last error code set
    // (kTransferTimedOut, kConnectionLost or the socket error).
    [[nodiscard]] int WaitConnected();

    // The body grows in OnBody (or goes to the download's file), so nothing is reserved.
    int AllocBody() override { return 0; }
    int AllocChunk() override { return 0; }
    void OnBody(const char* data, size_t n) override;
    [[nodiscard]] size_t BodyLimit() const override;
    virtual void OnFinish(int /*code*/, const std::string& /*text*/) {}

    [[nodiscard]] int GetState() const { return m_state; }
    [[nodiscard]] int GetLastErrorCode() const { return m_lastError; }
    [[nodiscard]] bool IsRunning() const { return m_running; }

    unsigned char m_oneShot = 0;
    int m_userData = 0;
    std::string m_filePath;
    std::string m_cookie;
    std::string m_authToken;
    // Seconds a kept-open request may take in all, a download may wait for its first byte and
    // an upload for its first bytes to go out; <= 0: no deadline.
    int64_t m_timeout = 120;
    // From its first byte on, a download must receive (an upload send) at least m_minRate bytes
    // a second over every m_rateWindow seconds, or it ends as timed out; m_minRate <= 0: no
    // such rule. An upload whose body is out then waits up to 10 s for its reply.
    int64_t m_minRate = 1024;
    int m_rateWindow = 30;
    // The largest file a download may write; it guards the disk, not the memory.
    uint64_t m_maxDownloadBytes = 0x80000000;
    ReplyCallback m_replyCallback = nullptr;
    FinishCallback m_finishCallback = nullptr;

  private:
    class TransferPolicy;
    class ConnectionPolicy;

    static DWORD TransferThread(LPVOID self);
    static DWORD ConnectionThread(LPVOID self);
    int Prepare(const std::string& url, CURI& uri, SocketAddress& address);
    int Start(std::unique_ptr<CHTTPMsg> msg, const SocketAddress& address, bool synchronous);
    SOCKET MakeSocket(const SocketAddress& address, int* result);
    void JoinFinishedWorker();
    void TransferWorker();
    void ConnectionWorker();
    // Hands the reply (or the failure code) of the current request to the reply callback.
    void DeliverReply(bool complete);
    int HandleReply(std::unique_ptr<CHTTPMsg> reply);
    // Closes the file; a kept download replaces its target. False when it could not.
    bool FinishFile(bool keep);
    [[nodiscard]] bool NextBodyPart();
    // True while the reply is a 2xx one to a download: its body goes to the file.
    [[nodiscard]] bool WritesToFile() const;
    // Connection state on a writable socket: connected, and sending when bytes are pending.
    void MarkWritable(bool pending);

    HANDLE m_thread = nullptr;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_state{0};
    std::atomic<int> m_lastError{0};
    std::atomic<bool> m_expired{false}; // the transfer under way is to end as timed out
    FILE* m_file = nullptr;
    FILE* m_uploadFile = nullptr; // an upload's body, read part by part
    std::string m_tempPath;       // a download is written here and renamed on success
    bool m_fileError = false;
};
