#pragma once

#include <optional>
#include <string>

namespace platform {

// Ties what players do and pay to the campaign that brought them. It holds events back until it is started.
class attribution_service {
public:
    enum class environment { sandbox, production };

    struct purchase {
        std::string transaction_id;
        double revenue = 0;
        std::string currency;
    };

    struct ad_revenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~attribution_service() = default;

    virtual void start(const std::string& app_token, environment where) = 0;
    virtual void track_event(const std::string& token) = 0;
    virtual void track_purchase(const std::string& token, const purchase& paid) = 0;
    virtual void track_ad_revenue(const ad_revenue& earned) = 0;
};

} // namespace platform
