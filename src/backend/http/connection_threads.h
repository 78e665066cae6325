#pragma once

#include <httplib.h>

#include <future>
#include <list>
#include <semaphore>

namespace backend {

// A thread for each open connection, so that an idle server holds none and slow clients hold up nobody else.
class connection_threads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        m_free_places.acquire();
        m_threads.remove_if([](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
        });
        m_threads.push_back(std::async(std::launch::async, [this, serve = std::move(serve)] {
            serve();
            m_free_places.release();
        }));
    }

    void shutdown() override { m_threads.clear(); }

private:
    // Below the usual limit of 1,024 descriptors. Further clients wait in the listening queue.
    static constexpr int max_connections = 900;

    std::counting_semaphore<> m_free_places{max_connections};
    std::list<std::future<void>> m_threads;
};

} // namespace backend
