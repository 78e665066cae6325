#pragma once

#include "engine/ui.h"
#include "platform/services/store_service.h"

namespace platform {

// The test store's payment sheet, which lies over every scene as a real store's would.
class test_store_sheet : public engine::component {
public:
    using component::component;

    // Opens a new sheet. The answer is true for "buy".
    static void ask(const store_service::product& offered, std::function<void(bool)> on_answer);

private:
    void bind_answer(const engine::button& button, std::function<void()> answer) const;

    const engine::label m_product = child("m_product");
    const engine::label m_price = child("m_price");
    const engine::button m_buy_button = child("m_buy_button");
    const engine::button m_cancel_button = child("m_cancel_button");
};

} // namespace platform
