#pragma once

// Background requests hand their outcome over through the event loop; these
// tests run one while they wait. The application object it needs is made
// once for the whole test program (event_loop.cpp).

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace orvanta::testing {

// Runs the event loop until `done()` holds or `limit` has passed; says which.
template <class Done>
bool runEventsUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace orvanta::testing
