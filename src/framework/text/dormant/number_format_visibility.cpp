#include "core/game.h"
#include "engine/ui.h"

namespace mollarks {
namespace {

// Shows one of its two layouts, by the number format in force.
class number_format_visibility : public engine::component {
public:
    using component::component;

private:
    void on_created() override
    {
        child("m_new_format_object").set_active(game::config().use_new_numbers_format);
        child("m_old_format_object").set_active(!game::config().use_new_numbers_format);
    }
};

ENGINE_COMPONENT(number_format_visibility);

} // namespace
} // namespace mollarks
