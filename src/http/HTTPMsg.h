#pragma once

#include "src/http/HTTPStartLine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CHTTPHeader;
class CHTTPContentType;
class CHTTPContentEncoding;

// One byte range of a Range or Content-Range header; -1 marks an open end or unknown total.
struct HTTPByteRange {
    long first = 0;
    long last = -1;
    long total = -1;
};

// One HTTP request or response: start line, headers and body bytes.
class CHTTPMsg
{
  public:
    CHTTPMsg();
    CHTTPMsg(const CHTTPMsg&) = delete;
    CHTTPMsg& operator=(const CHTTPMsg&) = delete;
    virtual ~CHTTPMsg();

    // Appends a generic header; the message owns it.
    CHTTPHeader* AddHeader(const std::string& name, const std::string& value);
    void AppendHeader(std::unique_ptr<CHTTPHeader> header);
    [[nodiscard]] CHTTPHeader* FindHeader(const std::string& name) const;
    void FindHeaders(const std::string& name, std::vector<CHTTPHeader*>& out) const;
    void RemoveHeaders(const std::string& name);
    void ClearHeaders();
    [[nodiscard]] const std::vector<std::unique_ptr<CHTTPHeader>>& Headers() const { return m_headers; }

    CHTTPContentType* GetContentType();
    CHTTPContentEncoding* GetContentEncoding();
    [[nodiscard]] CHTTPContentType* FindContentType() const { return m_contentType.get(); }
    [[nodiscard]] CHTTPContentEncoding* FindContentEncoding() const { return m_contentEncoding.get(); }

    bool SetBody(const char* data, size_t length);
    // Body growth has this one owner, so the held size always matches the buffer.
    void AppendBody(const char* data, size_t n);
    void ReserveBody(size_t n) { m_body.reserve(n); }
    void FreeBody();
    // The body's storage, emptied, for the connection's next message: a chunked reply, whose
    // size comes chunk by chunk, then lands in room it already has instead of moving as it grows.
    [[nodiscard]] std::string TakeBodyStorage();
    void AdoptBodyStorage(std::string storage);
    [[nodiscard]] size_t BodyCapacity() const { return m_body.capacity(); }
    // The body bytes, always followed by a 0 byte; empty text when there is none.
    [[nodiscard]] const char* GetBody() const { return m_body.c_str(); }
    [[nodiscard]] size_t GetBodySize() const { return m_body.size(); }
    [[nodiscard]] bool HasBody() const { return !m_body.empty(); }

    void Assign(const CHTTPMsg& other);
    [[nodiscard]] std::string WriteHead();

    [[nodiscard]] int SetRanges(const std::string& value);
    [[nodiscard]] int ParseRange(const char* text, int length);
    [[nodiscard]] const std::vector<HTTPByteRange>& Ranges() const { return m_ranges; }
    void AddRange(const HTTPByteRange& range) { m_ranges.push_back(range); }

    void SetReply(std::unique_ptr<CHTTPMsg> reply) { m_reply = std::move(reply); }
    [[nodiscard]] CHTTPMsg* GetReply() const { return m_reply.get(); }

    // Opaque values of the caller, handed back with the reply.
    int m_callerInt[4] = {0, 0, 0, 0};
    std::string m_tag;
    unsigned char m_hasLength = 0;
    unsigned char m_isRequest = 0;
    unsigned char m_chunked = 0;
    size_t m_chunkSize = 0;
    CHTTPRequestLine m_requestLine;
    CHTTPStatusLine m_statusLine;
    int m_errorStatus = 0;
    size_t m_bodyLength = 0; // Content-Length, or the length set by the sender
    size_t m_receivedBytes = 0;
    size_t m_bodySent = 0;

  private:
    std::unique_ptr<CHTTPContentType> m_contentType;
    std::unique_ptr<CHTTPContentEncoding> m_contentEncoding;
    std::string m_body;
    std::vector<std::unique_ptr<CHTTPHeader>> m_headers;
    std::vector<HTTPByteRange> m_ranges;
    std::unique_ptr<CHTTPMsg> m_reply;
};

// Reason text of the message table (SIP and RTSP codes included), nullptr when not listed.
[[nodiscard]] const char* GetResponseReason(int code);
[[nodiscard]] std::unique_ptr<CHTTPMsg> CreateResponseMsg(int code, const char* reason);
[[nodiscard]] std::unique_ptr<CHTTPMsg> CreateStatusMsg(int code);
[[nodiscard]] std::unique_ptr<CHTTPStatusLine> CreateStatusLine(int code, const char* reason);
