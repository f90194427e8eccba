#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vela2d {

/// One exchange with a web server, from which requests and downloads are both made. It speaks only HTTP and HTTPS,
/// after a redirect too, and checks the server's certificate and name.
struct Transfer {
    enum class Outcome { Done, Aborted, Failed };

    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string error;
        long status = 0;
        /// Where the redirects led.
        std::string url;
    };

    std::string url;
    /// Whole lines, as they are sent.
    std::vector<std::string> headers;
    /// Makes it a POST, which follows no redirect.
    std::optional<std::string> body;

    std::chrono::milliseconds timeout = std::chrono::seconds(25);
    /// Gives up after this long at less than a byte a second; 0 for no such limit.
    std::chrono::seconds stallLimit{0};
    /// Treats a status of 400 or more as a failure, and takes none of its body.
    bool refuseErrorStatus = false;
    /// Speaks HTTPS alone, after a redirect too: for what must come from the server that it names.
    bool httpsOnly = false;

    /// Takes each block as it arrives; false fails the transfer.
    std::function<bool(std::string_view block)> onData;
    /// Called at least once a second, with a total of 0 while the size is unknown; false aborts the transfer.
    std::function<bool(double total, double received)> onProgress;

    /// Blocks until it is over. For any thread.
    Result perform() const;

    /// Sets the library up, the first time.
    static void initLibrary();
    /// The certificates to trust from now on in place of the system's; empty for the system's.
    static void setCaFile(std::string path);
};

/// The address that `reference` means on the page at `base`; `reference` itself where there is no telling.
std::string resolveUrl(const std::string& base, const std::string& reference);

/// Who answers at an address: its scheme, host and port, in lower case, with the scheme's own port filled in.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

/// Nothing for a text that is no whole web address.
std::optional<Origin> originOf(const std::string& url);
/// Whether what comes from `url` can only come from the server that it names, with its certificate checked.
bool isHttps(const std::string& url);

} // namespace vela2d
