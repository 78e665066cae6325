#pragma once

#include "engine/routine.h"

// Asks once whether ads may be personalised.
namespace mollarks::consent_dialog {

// Ends on every outcome, also when no form is needed or the consent service fails.
routine show_consent_form_and_wait();

// What the ads SDK is to be told. False until the player has agreed.
bool has_consent();

} // namespace mollarks::consent_dialog
