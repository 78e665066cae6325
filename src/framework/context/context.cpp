#include "framework/context/context.h"

namespace mollarks {
namespace {

// Not destroyed at exit: the log asks it until the process has ended.
context* m_current = nullptr;

} // namespace

context& context::current()
{
    if (!m_current)
        m_current = new context;
    return *m_current;
}

void context::set_current(std::unique_ptr<context> replacement)
{
    delete std::exchange(m_current, replacement.release());
}

} // namespace mollarks
