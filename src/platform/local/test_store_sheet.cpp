#include "platform/local/test_store_sheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

// "com.example.small_gold_amount" is shown as "small gold amount".
std::string title_of(const std::string& product_id)
{
    std::string title = product_id.substr(product_id.rfind('.') + 1);
    std::ranges::replace(title, '_', ' ');
    return title;
}

} // namespace

ENGINE_COMPONENT(test_store_sheet);

void test_store_sheet::on_created()
{
    instance = self();
    self().keep_across_scenes();
    m_buy_button.click_link([this] { answer(true); }).attach();
    m_cancel_button.click_link([this] { answer(false); }).attach();
}

void test_store_sheet::ask(const store_service::product& offered, std::function<void(bool)> on_answer)
{
    m_on_answer = std::move(on_answer);
    m_product.set_text(title_of(offered.id));
    m_price.set_text(fmt::format("{:.2f} {}", offered.localized_price, offered.iso_currency_code));
    self().set_active(true);
    self().bring_to_front();
}

void test_store_sheet::answer(bool buys)
{
    self().set_active(false);
    if (const auto on_answer = std::exchange(m_on_answer, nullptr))
        on_answer(buys);
}

} // namespace platform
