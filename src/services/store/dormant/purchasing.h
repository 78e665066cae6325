#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// A notice for the wait on the store. Nothing shows it at present.
class purchasing : public window_controller {
public:
    using window_controller::window_controller;

    // Keeps a store's receipt on the server while `add_recipe_to_db` is on (purchase_logs.cpp).
    static void on_receipt(const std::string& receipt_json);

    void hide() const { self().set_active(false); }

    const engine::label m_wait_time = child("m_wait_time");

private:
    void on_created() override;
};

} // namespace mollarks
