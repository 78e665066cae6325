/*
 * Builds a support mail link with a prepared body, and the link to the store page. The three
 * report helpers return plain text in which every line starts with a line break, so the reports
 * can simply be joined before support_mail escapes the result once.
 */
#include "core/application.h"

#include "core/save/iso_date.h"
#include "engine/device.h"
#include "platform/deployment.h"
#include "platform/http/http_client.h"
#include "services/cloud/cloud_services.h"

#include <fmt/core.h>

namespace mollarks {
namespace {

std::string support_mail(const std::string& body)
{
    // The body is escaped as a whole, since a raw line break, & or # in it would break the link or
    // cut the text short.
    return "mailto:" + platform::deployment("support_email") + "?body=" + platform::escape_component(body);
}

std::string game_report()
{
    // The two leading line breaks leave room above the report for the player's own words.
    return fmt::format("\n\nGame: {}\nOS: {}", application::get_game_name(), engine::device::operating_system());
}

std::string device_report()
{
    return fmt::format("\nApp Version: {}\nAccount ID: {}\nSystem Language: {}\nDevice Model: {}",
                       engine::device::application_version(), cloud_services::get_user_id(),
                       engine::device::system_language(), engine::device::model());
}

std::string last_ad_report(const ads_save_data& ad)
{
    return fmt::format("\nLast Ad Watched:"
                       "\nStart Time: {}\nEnd Time: {}\nFailed Time: {}\nHidden Time: {}\nRewarded Time: {}"
                       "\nNetwork: {}\nPlacement: {}\nCreative: {}",
                       iso_date::write(ad.last_time_watch_start), iso_date::write(ad.last_time_watch_end),
                       iso_date::write(ad.last_time_failed), iso_date::write(ad.last_time_hidden),
                       iso_date::write(ad.last_time_rewarded), ad.last_time_watched_network,
                       ad.last_time_watched_placement, ad.last_time_watched_creative);
}

} // namespace

std::string application::get_mailus_url() const
{
    return support_mail(game_report() + device_report() + last_ad_report(data.ads_save_data));
}

// Reads neither the account id nor the save data, so it does not depend on either being loaded.
std::string application::get_mailus_url_safe()
{
    return support_mail(game_report());
}

std::string application::get_store_url()
{
    return "market://details?id=com.kestovar.mollarks";
}

} // namespace mollarks
