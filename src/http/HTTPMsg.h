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
    void ReserveBody(size_t n);
    // Room for a body of n bytes in pages of its own, which whoever reads the body can take over
    // (TakeBodyPages); ordinary room when n is small or no pages can be had.
    void ReserveBodyPages(size_t n);
    void FreeBody();
    // The body handed over with the pages it lies in: a zero-terminated text at the start of a
    // span of pages (platform::MapPageSpan) that the taker now holds; the message keeps no body.
    // All null when the body does not lie in pages of its own.
    struct BodyPages {
        char* text = nullptr;
        size_t size = 0;
        size_t spanBytes = 0;
    };
    [[nodiscard]] BodyPages TakeBodyPages();
    [[nodiscard]] bool TakesBodyPages() const { return m_pages.text != nullptr; }
    // The body's storage, emptied, for the connection's next message: a chunked reply, whose
    // size comes chunk by chunk, then lands in room it already has instead of moving as it grows.
    [[nodiscard]] std::string TakeBodyStorage();
    void AdoptBodyStorage(std::string storage);
    [[nodiscard]] size_t BodyCapacity() const
    {
        return m_pages.text != nullptr ? m_pagesRoom : m_body.capacity();
    }
    // The body bytes, always followed by a 0 byte; empty text when there is none.
    [[nodiscard]] const char* GetBody() const
    {
        return m_pages.text != nullptr ? m_pages.text : m_body.c_str();
    }
    [[nodiscard]] size_t GetBodySize() const
    {
        return m_pages.text != nullptr ? m_pages.size : m_body.size();
    }
    [[nodiscard]] bool HasBody() const { return GetBodySize() != 0; }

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
    // A large body in pages of its own instead of m_body (see ReserveBodyPages); m_pagesRoom is
    // the most bytes it takes before its terminating zero.
    BodyPages m_pages;
    size_t m_pagesRoom = 0;
    // Moves a body in pages into m_body (room for at least n bytes) and gives the pages back.
    void BodyOutOfPages(size_t n);
    std::vector<std::unique_ptr<CHTTPHeader>> m_headers;
    std::vector<HTTPByteRange> m_ranges;
    std::unique_ptr<CHTTPMsg> m_reply;
};

// Reason text of the message table (SIP and RTSP codes included), nullptr when not listed.
[[nodiscard]] const char* GetResponseReason(int code);
[[nodiscard]] std::unique_ptr<CHTTPMsg> CreateResponseMsg(int code, const char* reason);
[[nodiscard]] std::unique_ptr<CHTTPMsg> CreateStatusMsg(int code);
[[nodiscard]] std::unique_ptr<CHTTPStatusLine> CreateStatusLine(int code, const char* reason);
