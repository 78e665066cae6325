#pragma once

#include "engine/routine.h"
#include "platform/http/http_client.h"
#include "platform/services/value.h"

#include <deque>

namespace platform {

// Events on their way to the backend. One batch travels at a time, so they arrive in order; one that did not get
// through is sent again later.
class event_outbox : public engine::tracked {
public:
    event_outbox(http_client& client, std::string target) : m_client(client), m_target(std::move(target)) {}

    void set_user_id(std::string id) { m_user_id = std::move(id); }

    // While held, events only gather.
    void set_held(bool held) { m_held = held; }

    void add(std::string name, value_map parameters);

    // For closing: sends what waits without looking at the answer.
    void send_last_batch();

private:
    struct event {
        std::string name;
        value_map parameters;
    };

    routine send_all();
    bool can_send() const;
    void send_batch(http_handler on_answer);

    http_client& m_client;
    std::string m_target;
    std::string m_user_id;
    bool m_held = false;
    std::deque<event> m_waiting;
    std::deque<event> m_travelling;
    engine::running_routine m_sender;
};

} // namespace platform
