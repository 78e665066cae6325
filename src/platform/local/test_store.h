#pragma once

#include "engine/tracked.h"
#include "platform/services/store_service.h"

namespace platform {

// A store that charges nothing. It asks on a sheet of its own and keeps its open transactions in the data folder.
class test_store final : public store_service, public engine::tracked {
public:
    enum class ending { manual, buy, cancel, fail };

    static constexpr const char* file_name = "test_store_transactions.txt";

    // How purchases end from now on; only `manual` shows the sheet.
    static void set_ending(ending chosen) { s_ending = chosen; }

    void start(std::vector<product_definition> products, listener events) override;
    bool is_available_to_purchase(const std::string& product_id) const override;
    void purchase(const std::string& product_id) override;
    void finish(const std::string& transaction_id, completion<> done) override;

private:
    void pay(const std::string& product_id);
    void deliver(transaction paid) const;
    void refuse(purchase_failure why) const;
    result<> keep(std::vector<transaction> open);

    static inline ending s_ending = ending::manual;

    std::map<std::string, product> m_products;
    std::vector<transaction> m_open;
    listener m_listener;
};

} // namespace platform
