/*
 * Registers the component; its tap handling comes from the base class.
 */
#include "framework/widgets/dormant/click_proxy.h"

namespace sorvandine2 {

ENGINE_COMPONENT(click_proxy);

} // namespace sorvandine2
