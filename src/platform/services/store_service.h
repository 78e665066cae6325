#pragma once

#include "platform/services/result.h"

#include <map>
#include <vector>

namespace platform {

// The store that takes the player's money. A paid transaction stays open, and is delivered again at every start,
// until the game finishes it.
class store_service {
public:
    struct product_definition {
        std::string id;
        bool consumable = true;
        std::map<std::string, std::string> id_by_store;
        double suggested_dollars = 0; // for a store without a price list of its own
    };

    struct product {
        std::string id;
        double localized_price = 0;
        std::string iso_currency_code;
    };

    struct transaction {
        std::string id;
        std::string product_id; // empty when the store has lost track of it
    };

    struct purchase_failure {
        std::string product_id;
        std::string reason;
        std::string message;
    };

    // All are called on the main thread, in a later frame than the call that led to them.
    struct listener {
        completion<std::vector<product>> on_started;
        std::function<void(transaction)> on_paid;
        std::function<void(purchase_failure)> on_failed;
    };

    virtual ~store_service() = default;

    virtual void start(std::vector<product_definition> products, listener events) = 0;
    virtual bool is_available_to_purchase(const std::string& product_id) const = 0;

    // Ends in exactly one `on_paid` or `on_failed`.
    virtual void purchase(const std::string& product_id) = 0;

    // Succeeds once the transaction will never be delivered again, also when that was so already.
    virtual void finish(const std::string& transaction_id, completion<> done) = 0;
};

} // namespace platform
