#pragma once
// One queued request of the API client, held by the queue and then by the worker that sends it.

#include "platform/WinTypes.h"

#include <string>

struct APPRequest {
    UINT dialogId = 0;        // receiver of the reply; 0 is the main dialog
    UINT cmd = 0;             // given back as "cmd"
    UINT seq = 0;             // given back as "q_seq"
    std::string method;       // "POST" or "GET"
    std::string apiPath;      // path of the URL, given back as "api"
    std::string host;         // host name, resolved by the worker
    std::string fallbackHost; // numeric address used when the host name does not resolve
    std::string port;         // decimal port, empty when the URL carries none
    std::string target;       // path and query as given to Enqueue
    std::string body;
    std::string contentType;
    std::string tag; // given back as "tag"
    int flag = 0;    // given back as "mflag"

    // "http://" host [":" port] target, with the host the worker settled on.
    [[nodiscard]] std::string FullUrl(const std::string& useHost) const
    {
        std::string url = "http://" + useHost;
        if (!port.empty())
            url += ":" + port;
        return url + target;
    }
};
