#pragma once

#include "engine/core/Singleton.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vela2d {

struct HttpResponse {
    /// The request's.
    std::string tag;
    /// The transfer worked, whatever the status says.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
    /// Where the redirects led.
    std::string url;
};

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    /// With a body it is a POST, without one a GET.
    std::optional<std::string> body;
    std::string tag;
    std::function<void(const HttpResponse&)> onResponse;
};

/// Sends requests without holding up a frame. Every request gets one response, on the main thread, within 25 seconds
/// of leaving. Main thread only.
class HttpClient : public Singleton<HttpClient> {
public:
    /// Leaves once the requests sent this way before it have been answered.
    void send(HttpRequest request);
    /// Leaves at once.
    void sendImmediate(HttpRequest request);

private:
    void sendFirstInQueue();

    /// The first is under way.
    std::deque<HttpRequest> queue;
};

} // namespace vela2d
