/*
 * Shows the question, waits for either button, reports the answer and only then closes.
 */
#include "services/consent/consent_form.h"

#include "engine/pending.h"

namespace mollarks {

ENGINE_COMPONENT(consent_form);

routine consent_form::show_and_wait(std::function<void(bool)> on_answer)
{
    engine::pending<bool> consents;
    // Drops the bindings of an earlier showing, whose clicks would answer a finished wait.
    m_subscriptions.cancel();
    bind_with_click(m_accept_button, [consents] { consents.set(true); });
    bind_with_click(m_refuse_button, [consents] { consents.set(false); });

    co_await appear();
    co_await consents;
    on_answer(consents.value());
    co_await close();
}

} // namespace mollarks
