#pragma once

#include <httplib.h>

#include <csignal>
#include <thread>

namespace support {

/// A web server on a loopback port of the system's choosing. Give it its routes, then `start` it.
class WebServer : public httplib::Server {
public:
    ~WebServer() override
    {
        isStopping = true;
        stop();
        if (thread.joinable())
            thread.join();
    }

    void serve(const std::string& path, std::string content, std::string type = "text/html")
    {
        Get(path,
            [=](const httplib::Request&, httplib::Response& response) { response.set_content(content, type.c_str()); });
    }

    /// Announces `size` bytes and sends half. Then it hangs up, or with `stall` keeps the line open and says no more.
    void serveHalf(const std::string& path, std::size_t size, bool stall)
    {
        Get(path, [=, this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(size, "text/plain", [=, this](auto, auto, httplib::DataSink& sink) {
                sink.write(std::string(size / 2, 'x').data(), size / 2);
                while (stall && !isStopping)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
    }

    void start()
    {
        std::signal(SIGPIPE, SIG_IGN);
        port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace support
