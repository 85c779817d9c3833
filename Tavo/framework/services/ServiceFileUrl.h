#pragma once
// Where a file the service produced may be downloaded from: a reply names the address, and only
// the service's own hosts are followed.

#include <string>
#include <string_view>
#include <vector>

class CString;
class CWnd;

// The addresses a produced file may come from: the service itself and its file host.
[[nodiscard]] std::vector<std::string> ServiceFileAddresses();

// True when the address is a plain http(s) address with the scheme and host of one of the service
// addresses, whatever its port (compared without regard to case; service addresses that are not
// plain web addresses allow nothing).
[[nodiscard]] bool IsServiceFileUrl(std::string_view url, const std::vector<std::string>& serviceAddresses);

// Hands the produced file at url to the download into path when url is one of the service's own
// hosts; otherwise logs the refusal, says so in a warning over owner and downloads nothing.
void DownloadServiceFile(const CString& url, const CString& path, CWnd* owner);
