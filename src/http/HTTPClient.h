#pragma once

#include "platform/system/Winsock.h"
#include "src/http/HTTPMsg.h"
#include "src/http/ResultCodes.h"
#include "src/http/URI.h"
#include "src/system/Lock.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CHTTPHeader;

// The log shows header lines that carry credentials with their values masked.
[[nodiscard]] std::string MaskHeaderSecrets(std::string_view text);
// The log shows no identity-card number: the value of every JSON member named "idnumber" or
// "…_idnumber" becomes "***", also when the text ends inside it.
[[nodiscard]] std::string MaskIdentityNumbers(std::string_view text);

// Socket HTTP/1.1 client: one connection, its buffers and the reply parser.
class CHTTPClient
{
  public:
    static constexpr size_t kBufferSize = 0x800000;
    static constexpr size_t kMaxHeld = 0x7fffff;         // bytes held, and the largest request
    static constexpr size_t kLargeBodyLimit = 0x1e00000; // 30 MiB with the large-body flag
    // Bytes taken from the socket at a time: a body goes on to its own storage as it comes, so
    // the buffer's first pages serve a reply of any size (a large read would touch, page by
    // page, up to the whole buffer for bytes that are copied on at once).
    static constexpr size_t kReceiveWindow = 0x40000;
    static constexpr int kConnectTimeoutMs = 5000;
    // A reply's head (start line, header lines, and a chunked body's trailer) is refused
    // beyond these, so that a peer cannot fill the memory with header lines.
    static constexpr size_t kMaxHeaderLines = 256;
    static constexpr size_t kMaxHeaderBytes = 0x10000;

    using ProgressCallback = void (*)(size_t contentLength, size_t received);

    CHTTPClient();
    CHTTPClient(const CHTTPClient&) = delete;
    CHTTPClient& operator=(const CHTTPClient&) = delete;
    virtual ~CHTTPClient();

    // Parses url into the request URI and connects; kHttpOk or kHttpFailed.
    [[nodiscard]] int Open(const std::string& url);
    // Connects to the URI's host (port 80 when none), reusing an open connection to it.
    [[nodiscard]] int Connect();
    // Sends one request and reads one whole reply into the current incoming message:
    // kHttpOk, kHttpFailed, kHttpTimedOut or kHttpTooLong (src/http/ResultCodes.h).
    [[nodiscard]] int Request(const std::string& method, std::string_view body,
                              const std::string& contentType, const std::string& path,
                              const std::string& headerBlock);
    // Sends a prepared message; kSendMsgMessage, kSendMsgChunk, kSendMsgFailed, or as Request.
    [[nodiscard]] int SendMsg(CHTTPMsg& msg);
    void Close(bool withQueue);

    void SetCookie(const std::string& name, const std::string& value, const std::string& path);
    void RemoveCookie(const std::string& name);
    [[nodiscard]] CHTTPHeader* FindCookie(const std::string& name) const;

    // The message being parsed or last parsed (the reply after a successful Request).
    [[nodiscard]] CHTTPMsg* GetIncoming() const { return m_incoming.get(); }
    [[nodiscard]] SOCKET GetSocket() const { return m_socket; }
    // Bytes the parser has moved to make room for more. Beyond one pass over what arrives, this
    // is its only work, so it shows whether parsing stays linear in what was received.
    [[nodiscard]] uint64_t BytesMoved() const { return m_bytesMoved; }

    virtual int AllocBody();
    virtual int AllocChunk();
    // Parses held bytes: kParseNeedMore, kParseMessageDone, kParseChunkDone or kParseError.
    [[nodiscard]] virtual int ParseResponse();
    virtual void OnBody(const char* data, size_t n);
    virtual void OnSent(size_t /*bytesSent*/) {}
    virtual void OnProgress(size_t /*bytesReceived*/) {}
    virtual void OnBodySize(size_t /*size*/) {}
    virtual void OnComplete(int /*flag*/) {}
    virtual void OnReply(int /*code*/, const char* /*data*/, size_t /*length*/) {}

    CURI m_uri;
    unsigned char m_largeBody = 0;
    ProgressCallback m_progress = nullptr;
    // Empty 100 ms rounds in a row after which Request gives up (about 8 s).
    int m_idleLimitRounds = s_defaultIdleLimitRounds.load();
    // The idle limit clients made from now on start with. A test whose stand-in writes thousands
    // of records before it answers raises it for its run: a loaded test machine can keep the
    // stand-in from the processor for longer than the 8 s a real service is given.
    static void SetDefaultIdleLimitRounds(int rounds) { s_defaultIdleLimitRounds = rounds; }
    static constexpr int kIdleLimitRounds = 80;
    // Seconds a Request may take in all, however steadily the peer trickles; <= 0: no limit.
    int m_requestTimeout = 120;

  private:
    static inline std::atomic<int> s_defaultIdleLimitRounds = kIdleLimitRounds;

  protected:
    // Why the socket pump stopped on its own; its user turns the reason into its own code.
    enum class PumpFault {
        TimedOut,
        WaitFailed,
        ProbeFailed,
        SendClosed,
        SendFailed,
        PeerClosed,
        ReceiveFailed,
        Rejected
    };

    // What one user of the socket pump decides: how long it waits, when it gives up, and what
    // each event means. The hooks return kGoOn to go on, or the code the pump ends with.
    class PumpPolicy
    {
      public:
        static constexpr int kGoOn = INT_MIN;

        virtual ~PumpPolicy() = default;
        // Before each wait: connect, take queued work, refill the send buffer.
        virtual int BeforeWait() { return kGoOn; }
        // The socket can be written; pending tells whether bytes wait to go out.
        virtual void OnWritable(bool /*pending*/) {}
        // Every pending byte went out.
        virtual void OnAllSent() {}
        // Bytes arrived (before they are parsed).
        virtual void OnReceived(size_t /*bytes*/) {}
        // The parser completed a message or a chunk (kParseMessageDone or kParseChunkDone).
        virtual int OnParsed(int parseResult) = 0;
        // The pump's own reasons to stop; error is the socket error or the parser's status.
        virtual int OnFault(PumpFault fault, int error) = 0;

        int waitMs = 100;
        int idleLimitRounds = 0;      // silent waits in a row that time out; 0: no limit
        int probeRounds = 0;          // silent waits between two probes of the socket; 0: none
        bool retryWaitErrors = false; // a failed wait is logged and retried instead of ending
        // Tick count in ms at which the exchange times out, however busy the peer; 0: none.
        uint64_t deadline = 0;
    };

    // The one send/receive loop of the connection: waits on the socket, sends the pending
    // bytes, receives and parses, until the policy or a fault ends it; the end code.
    int Pump(PumpPolicy& policy);

    // The head Request writes for the URI: request line, host, headerBlock (lines with their
    // CR LF), connection, content type, and the body's length unless bodyLength is null (a body
    // in chunks says so in headerBlock).
    [[nodiscard]] std::string RequestHead(const std::string& method, const std::string& contentType,
                                          const std::string& path, const std::string& headerBlock,
                                          const size_t* bodyLength) const;
    // Appends received bytes to the held bytes; false when they would not fit.
    bool AppendReceived(const char* data, size_t n);
    // The peer closed: completes a reply that runs to the close; kParseMessageDone when it did.
    int FinishAtClose();
    // True while the parser waits for the start line of a new message.
    [[nodiscard]] bool AwaitsStartLine() const;
    // The largest body a reply may carry.
    [[nodiscard]] virtual size_t BodyLimit() const;
    // How many bytes the next read from the socket may take.
    [[nodiscard]] size_t ReceiveRoom() const { return std::min(kMaxHeld - m_recvLen, kReceiveWindow); }
    // True while the parser reads the start line, header lines or a trailer.
    [[nodiscard]] bool InHeaderBlock() const;
    void CloseSocket();
    void ResetExchange();
    // Starts a non-blocking connect to address; the socket, or INVALID_SOCKET with errno set.
    SOCKET StartConnect(const SocketAddress& address, bool* inProgress);
    void LogReceived() const;

    int m_parseState = 0;
    int m_sendPhase = 0;
    SOCKET m_socket = INVALID_SOCKET;
    std::unique_ptr<char[]> m_recvBuf;
    size_t m_recvLen = 0;
    size_t m_recvStart = 0; // held bytes begin here; consumed lines are skipped, not moved
    size_t m_scanPos = 0;   // where the search for the next CR LF resumes
    std::unique_ptr<char[]> m_sendBuf;
    size_t m_sendOffset = 0;
    size_t m_sendLen = 0;
    size_t m_bodyReceived = 0;
    bool m_afterChunkData = false;
    bool m_afterInterim = false; // the last message was an interim (1xx) reply
    size_t m_headLines = 0;
    size_t m_headBytes = 0;
    uint64_t m_bytesMoved = 0;
    SocketAddress m_peer;
    std::unique_ptr<CHTTPMsg> m_incoming;
    std::unique_ptr<CHTTPMsg> m_outgoing;
    std::deque<std::unique_ptr<CHTTPMsg>> m_queue;
    CLock m_queueLock;
    std::map<std::string, std::unique_ptr<CHTTPHeader>> m_cookies;

  private:
    class ExchangePolicy;

    int SendPending(PumpPolicy& policy);
    int ReceiveAndParse(PumpPolicy& policy);
    // Takes got bytes just received into the held bytes and parses what they complete.
    int ParseReceived(PumpPolicy& policy, size_t got);
    // After a failed send: the reply the peer sent before it closed, read and handed on; kGoOn
    // when there is none.
    int ReplyBeforeSendFault(PumpPolicy& policy);
    int Fail(int status);
    int ParseStartLine(const char* line, size_t length);
    int ParseHeaderLine(char* line, size_t length);
    int ParseChunkSize(const char* line, size_t length);
    void Compact();
};
