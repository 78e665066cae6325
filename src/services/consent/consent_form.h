#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// The boot screen's question about personalised ads. It closes only with an answer.
class consent_form : public window_controller {
public:
    using window_controller::window_controller;

    static inline engine::ref<consent_form> instance;

    routine show_and_wait(std::function<void(bool consents)> on_answer);

private:
    void on_created() override { instance = self(); }

    const engine::button m_accept_button = child("m_accept_button");
    const engine::button m_refuse_button = child("m_refuse_button");
};

} // namespace mollarks
