/*
 * Asks the consent service whether the player must be asked and, only then, shows the form and
 * hands its answer back to that service, which has_consent later reads.
 */
#include "services/consent/consent_dialog.h"

#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/consent/consent_form.h"

namespace mollarks::consent_dialog {

routine show_consent_form_and_wait()
{
    engine::pending<platform::result<bool>> must_ask;
    platform::services().consent->update(must_ask.callback());
    co_await must_ask;

    // The value may be read only after ok(), so the failure is handled first.
    if (!must_ask.value().ok())
        debug::error("consent: " + must_ask.value().error());
    else if (must_ask.value().value())
        co_await consent_form::instance->show_and_wait(
            [](bool answer) { platform::services().consent->set_answer(answer); });
}

bool has_consent()
{
    return platform::services().consent->answer().value_or(false);
}

} // namespace mollarks::consent_dialog
