#pragma once

#include "server/Certificate.h"

#include <httplib.h>

#include <csignal>
#include <thread>
#include <type_traits>

namespace support {

/// A web server on a loopback port of the system's choosing. Give it its routes, then `start` it.
template <class Base>
class BasicWebServer : public Base {
public:
    using Base::Base;

    ~BasicWebServer() override
    {
        isStopping = true;
        this->stop();
        if (thread.joinable())
            thread.join();
    }

    void serve(const std::string& path, std::string content, std::string type = "text/html")
    {
        this->Get(path, [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(content, type.c_str());
        });
    }

    /// Announces `size` bytes and sends half. Then it hangs up, or with `stall` keeps the line open and says no more.
    void serveHalf(const std::string& path, std::size_t size, bool stall)
    {
        this->Get(path, [=, this](const httplib::Request&, httplib::Response& response) {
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
        port = this->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running())
            std::this_thread::yield();
    }

    std::string url(const std::string& path) const
    {
        constexpr bool isSecure = std::is_base_of_v<httplib::SSLServer, Base>;
        return std::string(isSecure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

using WebServer = BasicWebServer<httplib::Server>;

/// Proves itself with a certificate of the local server's, which the game has been told to trust.
class SecureWebServer : public BasicWebServer<httplib::SSLServer> {
public:
    explicit SecureWebServer(const server::Certificate& certificate)
        : BasicWebServer(certificate.file.c_str(), certificate.keyFile.c_str())
    {
    }
};

} // namespace support
