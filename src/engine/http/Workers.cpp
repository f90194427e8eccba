#include "engine/http/Workers.h"

#include "engine/http/Transfer.h"

#include <atomic>
#include <future>
#include <vector>

namespace vela2d {
namespace {

std::atomic<bool> processEnding = false;

struct Workers {
    // The libraries that workers use are set up first, so that they are torn down after the last worker has ended.
    Workers() { Transfer::initLibrary(); }
    ~Workers() { processEnding = true; }

    /// Each waits for its thread when it is destroyed.
    std::vector<std::future<void>> running;
};

} // namespace

void startWorker(std::function<void()> job)
{
    static Workers workers;
    std::erase_if(workers.running, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    workers.running.push_back(std::async(std::launch::async, std::move(job)));
}

bool isProcessEnding()
{
    return processEnding;
}

} // namespace vela2d
