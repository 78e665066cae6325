#pragma once

// Asks once whether ads may be personalised.
namespace mollarks::consent_dialog {

// What the ads SDK is to be told. False until the player has agreed.
bool has_consent();

} // namespace mollarks::consent_dialog
