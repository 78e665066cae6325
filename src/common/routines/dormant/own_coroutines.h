#pragma once

#include <any>
#include <memory>
#include <vector>

// A list of procedures that its owner steps by hand, apart from the frame loop.
class own_coroutines {
public:
    // A procedure taken one step at a time. The plain one never ends and only leaves a trace.
    class coroutine {
    public:
        virtual ~coroutine() = default;

        // False once it has ended.
        virtual bool move_next();
        virtual void reset();

        // What the latest step yielded.
        std::any current;

    protected:
        coroutine() = default;
    };

    // A procedure that ends at its first step.
    class wait final : public coroutine {
    public:
        bool move_next() override;
        void reset() override;
    };

    void execute(std::unique_ptr<coroutine> procedure);

    // Steps every procedure once, in the order of adding. Ended ones stay listed.
    void tick();

private:
    std::vector<std::unique_ptr<coroutine>> m_coroutines;
};
