#pragma once

#include "engine/ui.h"
#include "platform/services/store_service.h"

namespace platform {

// The test store's payment sheet, which lies over every scene as a real store's would.
class test_store_sheet : public engine::component {
public:
    using component::component;

    static inline engine::ref<test_store_sheet> instance;

    // The answer is true for "buy".
    void ask(const store_service::product& offered, std::function<void(bool)> on_answer);

private:
    void on_created() override;
    void answer(bool buys);

    const engine::label m_product = child("m_product");
    const engine::label m_price = child("m_price");
    const engine::button m_buy_button = child("m_buy_button");
    const engine::button m_cancel_button = child("m_cancel_button");
    std::function<void(bool)> m_on_answer;
};

} // namespace platform
