#pragma once

#include "platform/services/ads_sdk.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/authentication.h"
#include "platform/services/cloud_functions.h"
#include "platform/services/consent_service.h"
#include "platform/services/document_database.h"
#include "platform/services/game_services.h"
#include "platform/services/realtime_database.h"
#include "platform/services/remote_settings.h"
#include "platform/services/social_sdk.h"
#include "platform/services/store_service.h"
#include "platform/services/time_endpoint.h"

#include <memory>

namespace platform {

// The outside services, none of them ever null. To put an SDK behind one, replace it after `connect` and before boot.
struct service_set {
    std::shared_ptr<authentication> auth;
    std::shared_ptr<document_database> documents;
    std::shared_ptr<realtime_database> realtime;
    std::shared_ptr<cloud_functions> functions;
    std::shared_ptr<time_endpoint> time;
    std::shared_ptr<remote_settings> settings;
    std::shared_ptr<analytics_service> analytics;
    std::shared_ptr<attribution_service> attribution;
    std::shared_ptr<ads_sdk> ads;
    std::shared_ptr<consent_service> consent;
    std::shared_ptr<social_sdk> social;
    std::shared_ptr<game_services> games;
    std::shared_ptr<store_service> store;

    // Where the backend files mail that it cannot send. Empty when mail reaches the player's mailbox.
    std::string mail_folder;
};

// Without a connection every call that needs the server fails.
service_set& services();

// Points the services at a backend. Needs the data folder and a running Qt application.
// Throws std::invalid_argument unless the address is HTTPS, or HTTP on loopback.
void connect(const std::string& server_url);

// Gives unsent events and open requests half a second at most, then drops them unanswered.
void disconnect();

} // namespace platform
