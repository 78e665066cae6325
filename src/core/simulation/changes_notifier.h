#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mollarks {

// The counters behind the "new" badges: each is compared with its value at the player's last visit.
class changes_notifier {
public:
    using value_function = std::function<int()>;
    using rule = std::function<bool(int remembered, int current)>;

    // `comparator` says when the badge shows; `renew`, when the remembered value follows without a visit.
    void register_badge(std::string name, value_function value, rule comparator, rule renew);

    void visited(std::string_view name);
    void tick();
    bool is_changed(std::string_view name) const;

private:
    struct badge {
        value_function value;
        rule comparator;
        rule renew;
        int remembered = 0;
    };

    std::map<std::string, badge, std::less<>> m_badges;
};

} // namespace mollarks
