#pragma once

#include <functional>

namespace vela2d {

/// Runs a job that waits for the network on a thread of its own. The process does not end under a worker's feet: it
/// raises `isProcessEnding`, which breaks off every transfer, and waits. Main thread only.
void startWorker(std::function<void()> job);

bool isProcessEnding();

} // namespace vela2d
