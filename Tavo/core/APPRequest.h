#pragma once
// One queued request of the API client, held by the queue and then by the worker that sends it.

#include "Tavo/framework/dialog/APPRequestIdentity.h"

#include <string>

struct APPRequest {
    APPRequestIdentity identity; // who asked; the apiPath is the path of the URL
    std::string method;          // "POST" or "GET"
    std::string host;            // host name, resolved by the worker
    std::string fallbackHost;    // numeric address used when the host name does not resolve
    std::string port;            // decimal port, empty when the URL carries none
    std::string target;          // path and query as given to Enqueue
    std::string body;
    std::string contentType;

    // "http://" host [":" port] target, with the host the worker settled on.
    [[nodiscard]] std::string FullUrl(const std::string& useHost) const
    {
        std::string url = "http://" + useHost;
        if (!port.empty())
            url += ":" + port;
        return url + target;
    }
};
