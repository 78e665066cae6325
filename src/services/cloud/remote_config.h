#pragma once

#include "core/config/config_source.h"
#include "engine/routine.h"
#include "platform/services/value.h"

// Fetches the operator's settings once at boot and answers for them afterwards.
namespace mollarks::remote_config {

routine yield_initialize(platform::value_map defaults);
bool is_ready();
bool fetch_failed();

// The remote value, else the default, else false, "" or 0.
bool get_bool_value(const std::string& key);
std::string get_string_value(const std::string& key);
std::int64_t get_long_value(const std::string& key);
double get_double_value(const std::string& key);

// The same getters, for `config::initialize`.
const config_source& source();

} // namespace mollarks::remote_config
