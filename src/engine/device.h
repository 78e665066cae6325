#pragma once

#include <optional>
#include <string>

// What the game can ask of the machine that it runs on.
namespace engine::device {

std::string unique_identifier();
std::string operating_system();
std::string model();
std::string system_language();
std::string application_version();
std::string installer_name();

// The network is reachable unless the system says that it is not.
bool is_network_reachable();

// Answers for the system from now on; none hands the question back to it.
void override_reachability(std::optional<bool> reachable);

void copy_to_clipboard(const std::string& text);

// False, with a line in the log, when the system cannot open the link.
bool open_link(const std::string& url);

} // namespace engine::device
