/*
 * Declares a label whose text follows a localization key, with an optional change of case and a
 * closing sign, all read from the item's properties at construction.
 */
#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"

namespace mollarks {

// Shows the text of its key in the current language.
class localized_text_helper : public engine::component {
public:
    // The order matters, as `m_case` is a number cast to this type: 0, 1 and 2.
    enum class text_case { NORMAL, UPPER, LOWER };

    using component::component;

    void localize() const;
    void set_localization_id(std::string id);

private:
    void on_created() override;
    void on_enabled() override { localize(); }

    // Not const like its neighbours, because set_localization_id() replaces it.
    std::string m_localization_id = self().string("m_localization_id");
    const text_case m_case = static_cast<text_case>(self().number("m_case"));
    const std::string m_last_sign = self().string("m_last_sign");
    subscriptions m_subscriptions;
};

} // namespace mollarks
