#pragma once
// Result codes of the HTTP layer and of the API client: one name for each code, used by the
// code that returns it and the code that tests it.

// CHTTPClient::Open, Connect and Request; the API client reports the same codes to OnApiResult.
inline constexpr int kHttpOk = 0;
// No connection, the peer closed before the reply was whole, a socket error, or a rejected reply.
inline constexpr int kHttpFailed = -1;
// Silence beyond the idle limit, or the request's overall deadline passed.
inline constexpr int kHttpTimedOut = -2;
// The request text is longer than the send buffer; nothing was sent.
inline constexpr int kHttpTooLong = -4;
// The API client: the request's tree cannot be written as JSON; nothing was sent.
inline constexpr int kApiTreeRefused = -7;

// CHTTPClient::SendMsg: 0 for every failure but the three above.
inline constexpr int kSendMsgFailed = 0;
inline constexpr int kSendMsgMessage = 1;
inline constexpr int kSendMsgChunk = 2;

// CHTTPClient::ParseResponse.
inline constexpr int kParseError = -1;
inline constexpr int kParseNeedMore = 0;
inline constexpr int kParseMessageDone = 1;
inline constexpr int kParseChunkDone = 2;

// Error statuses the reply parser sets in the rejected message; the transfer agent ends with them.
inline constexpr int kParseBadSyntax = 400;    // start line, header line or chunk size malformed
inline constexpr int kParseTooLong = 411;      // length or chunk beyond the body limit
inline constexpr int kParseBadCoding = 415;    // a transfer coding other than "chunked"
inline constexpr int kParseHeadTooLarge = 431; // the header block has too many lines or bytes

// Starting a transfer or a kept-open connection (CHTTPUA::DownloadFile, UploadFile, Open, Reopen).
inline constexpr int kStartOk = 0;
inline constexpr int kStartBusy = -1;     // agent busy, or the local file cannot be opened
inline constexpr int kStartBadUrl = -2;   // URL does not parse, or no non-blocking socket
inline constexpr int kStartNoHost = -4;   // host name not resolved
inline constexpr int kStartNoSocket = -5; // no socket, or the upload file cannot be read whole
inline constexpr int kStartRefused = -6;  // connection refused at once

// End codes of a transfer (CHTTPUA::OnFinish, the finish callback and GetLastErrorCode()).
// A reply status other than 2xx ends a transfer with that status.
inline constexpr int kTransferOk = 0;
inline constexpr int kTransferPeerClosed = 403;  // peer closed mid-reply, or a send returned 0
inline constexpr int kTransferTimedOut = 408;    // deadline, too slow, or no connection within 5 s
inline constexpr int kTransferHeadTooLong = 413; // request head longer than the send buffer
inline constexpr int kTransferIoFailed = 500;    // select, send, the idle probe or the file failed
inline constexpr int kTransferRecvFailed = 600;  // a receive failed
// The kept-open connection's own codes.
inline constexpr int kConnectionWaitFailed = 804; // select or the idle probe failed
inline constexpr int kConnectionHeadTooLong = 805;
// Peer closed, a send or receive failed, or select failed while waiting for the connection.
inline constexpr int kConnectionLost = 806;
