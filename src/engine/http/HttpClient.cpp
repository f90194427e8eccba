/*
 * Runs each request as a blocking transfer on a worker thread, then posts the response so that the
 * callback runs away from that worker. Queued requests go one at a time: the front entry stays in
 * the queue while its request is under way, and the response removes it and starts the next.
 * Immediate requests pass the queue by.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/http/Transfer.h"
#include "engine/http/Workers.h"

namespace vela2d {
namespace {

/// A response is held in memory, so a server must not be able to send one without end.
constexpr std::size_t kLargestBody = 16 << 20;

HttpResponse exchange(const HttpRequest& request)
{
    HttpResponse response{.tag = request.tag};
    Transfer transfer{.url = request.url, .headers = request.headers, .body = request.body};
    // The block that takes the body past 16,777,216 bytes fails the transfer, but the body keeps
    // what it has.
    transfer.onData = [&](std::string_view block) { return response.body.append(block).size() <= kLargestBody; };

    Transfer::Result result = transfer.perform();
    response.succeeded = result.outcome == Transfer::Outcome::Done;
    response.status = result.status;
    response.error = std::move(result.error);
    response.url = std::move(result.url);
    return response;
}

} // namespace

void HttpClient::send(HttpRequest request)
{
    queue.push_back(std::move(request));
    if (queue.size() == 1)
        sendFirstInQueue();
}

void HttpClient::sendFirstInQueue()
{
    HttpRequest request = std::move(queue.front());
    request.onResponse = [this, onResponse = std::move(request.onResponse)](const HttpResponse& response) {
        // The next request leaves before this callback runs, so a slow callback does not hold up
        // the queue.
        queue.pop_front();
        if (!queue.empty())
            sendFirstInQueue();
        if (onResponse)
            onResponse(response);
    };
    sendImmediate(std::move(request));
}

void HttpClient::sendImmediate(HttpRequest request)
{
    startWorker([request = std::move(request)]() mutable {
        HttpResponse response = exchange(request);
        if (request.onResponse)
            post(
                [onResponse = std::move(request.onResponse), response = std::move(response)] { onResponse(response); });
    });
}

} // namespace vela2d
