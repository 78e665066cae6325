#include "framework/context/context.h"

namespace mollarks {

context& context::current()
{
    // Never destroyed: the log asks it until the process has ended.
    static auto* const m_current = new context;
    return *m_current;
}

} // namespace mollarks
