#include "engine/component.h"

namespace mollarks {

// Keeps its item across scene loads, so that a permission prompt put on it can outlast them.
class ads_permission_request : public engine::component {
public:
    using component::component;

private:
    void on_created() override { self().keep_across_scenes(); }
};

ENGINE_COMPONENT(ads_permission_request);

} // namespace mollarks
