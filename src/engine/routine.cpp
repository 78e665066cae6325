/*
 * Runs each started routine as a stack of coroutine frames. `start_routine` schedules a chain and
 * runs it to its first wait, and `routines::advance` goes on with it in later frames and drops it
 * once it has ended. A resumed frame leaves its wait or its nested routine in its promise, where
 * the chain reads whether to pause, push or pop.
 */
#include "engine/routine.h"

#include "engine/clock.h"
#include "engine/guarded.h"

#include <algorithm>
#include <vector>

namespace engine {

// A started routine with the routines nested in it, outermost first.
class routine_chain {
public:
    explicit routine_chain(routine body) { m_frames.push_back(std::move(body)); }
    routine_chain(const routine_chain&) = delete;
    routine_chain& operator=(const routine_chain&) = delete;
    ~routine_chain() { unwind(); }

    bool is_running() const { return !m_stopped && !m_frames.empty(); }

    void advance()
    {
        // While this is set a frame is on the call stack and must not be destroyed, so `stop` only
        // raises its flag and the unwinding happens below.
        m_executing = true;
        if (!guarded("routine", [this] { run_to_next_wait(); }))
            m_stopped = true;
        m_executing = false;
        if (m_stopped)
            unwind();
    }

    void stop()
    {
        m_stopped = true;
        if (!m_executing)
            unwind();
    }

    // Frames nested inside a dead object's frame run on; that frame and its callers end.
    void end_orphans()
    {
        if (m_executing)
            return;
        // The search runs from the innermost frame, and `base` points just past the orphan it
        // finds. With frames A, B, C and B orphaned, A and B end and C runs on.
        const auto last_orphan = std::find_if(m_frames.rbegin(), m_frames.rend(), is_orphan).base();
        std::vector<routine> ended(std::move_iterator(m_frames.begin()), std::move_iterator(last_orphan));
        m_frames.erase(m_frames.begin(), last_orphan);
        destroy_innermost_first(ended);
    }

private:
    static bool is_orphan(const routine& body)
    {
        const auto& owner = body.m_frame.promise().m_owner;
        return owner && owner->expired();
    }

    static void destroy_innermost_first(std::vector<routine>& frames)
    {
        // Popped from the back because a nested frame may refer to locals of its caller.
        while (!frames.empty())
            frames.pop_back();
    }

    void run_to_next_wait()
    {
        while (is_running()) {
            const routine::frame frame = m_frames.back().m_frame;
            auto& promise = frame.promise();
            if (is_orphan(m_frames.back()))
                return stop();
            if (promise.m_wait && promise.m_wait->keep_waiting())
                return;

            // Cleared before resuming, so that a wait found afterwards is a new one.
            promise.m_wait = nullptr;
            frame.resume();

            // A failure leaves the loop here and ends the whole chain; the awaiting routine cannot
            // catch it.
            if (promise.m_failure)
                std::rethrow_exception(promise.m_failure);
            if (promise.m_wait)
                return;
            // With no wait and no nested routine the frame has finished, and its caller goes on in
            // the same game frame.
            if (promise.m_nested)
                m_frames.push_back(*std::exchange(promise.m_nested, std::nullopt));
            else
                m_frames.pop_back();
        }
    }

    void unwind()
    {
        // Emptied first, so that a destructor that calls `stop` again finds nothing to unwind.
        auto frames = std::exchange(m_frames, {});
        destroy_innermost_first(frames);
    }

    std::vector<routine> m_frames;
    bool m_executing = false;
    bool m_stopped = false;
};

namespace {

struct scheduled_chain {
    std::shared_ptr<routine_chain> chain;
    std::uint64_t started_in_frame = clock::frame_number();
};

// Never destroyed: at exit the objects that waiting frames refer to may already be gone.
std::vector<scheduled_chain>& schedule()
{
    static auto& chains = *new std::vector<scheduled_chain>;
    return chains;
}

} // namespace

// The end is fixed on construction, so time that passes before the await counts too.
seconds::seconds(double length) : m_end(clock::game_time() + length) {}

bool seconds::keep_waiting()
{
    return clock::game_time() < m_end;
}

bool running_routine::is_running() const
{
    const auto chain = m_chain.lock();
    return chain && chain->is_running();
}

void running_routine::stop() const
{
    if (const auto chain = m_chain.lock())
        chain->stop();
}

running_routine start_routine(routine body)
{
    const auto chain = std::make_shared<routine_chain>(std::move(body));
    schedule().push_back({chain});
    chain->advance();
    return running_routine(chain);
}

void routines::advance()
{
    auto& chains = schedule();
    // Indexed, with a copy of the pointer, because a resumed routine may start others and make the
    // vector reallocate.
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (const auto chain = chains[i].chain; chains[i].started_in_frame != clock::frame_number())
            chain->advance();
    }
    std::erase_if(chains, [](const scheduled_chain& entry) { return !entry.chain->is_running(); });
}

void routines::end_orphans()
{
    // Walks a copy, since destructors run here may start routines.
    for (const auto& entry : std::vector(schedule()))
        entry.chain->end_orphans();
}

void routines::stop_all()
{
    // Repeats until nothing is left, as ending a routine may start another.
    while (!schedule().empty()) {
        for (const auto& entry : std::exchange(schedule(), {}))
            entry.chain->stop();
    }
}

} // namespace engine
