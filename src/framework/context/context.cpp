/*
 * Creates the shared context on demand and owns the objects behind its references.
 */
#include "framework/context/context.h"

#include "core/config/config.h"
#include "services/account/user_id.h"
#include "services/ads/ads.h"
#include "services/store/purchase_item.h"

namespace mollarks {
namespace {

// Not destroyed at exit: the log asks it until the process has ended.
context* m_current = nullptr;

} // namespace

struct context::parts {
    config settings;
    user_id identity;
    std::vector<purchase_item> catalogue = purchase_item::catalogue();
    ads spare_ads;
};

// The references bind into `m_parts`, which therefore has to stay declared before them.
context::context()
    : m_parts(std::make_unique<parts>()),
      m_config(m_parts->settings),
      m_user_id(m_parts->identity),
      m_purchases(m_parts->catalogue),
      m_ads(m_parts->spare_ads)
{}

context::~context() = default;

context& context::current()
{
    if (!m_current)
        m_current = new context;
    return *m_current;
}

void context::set_current(std::unique_ptr<context> replacement)
{
    // The replacement is in place before the old context is deleted. After a null one, `current`
    // creates a new context.
    delete std::exchange(m_current, replacement.release());
}

} // namespace mollarks
