/*
 * Asks the player to buy or cancel one product and hands the choice back as a bool. Each request
 * gets its own sheet instance, filled in before both buttons are bound, and the click that answers
 * also dismisses the sheet.
 */
#include "platform/local/test_store_sheet.h"

#include "engine/scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

// "com.example.small_gold_amount" is shown as "small gold amount".
std::string title_of(const std::string& product_id)
{
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole id is kept.
    std::string title = product_id.substr(product_id.rfind('.') + 1);
    std::ranges::replace(title, '_', ' ');
    return title;
}

} // namespace

ENGINE_COMPONENT(test_store_sheet);

void test_store_sheet::ask(const store_service::product& offered, std::function<void(bool)> on_answer)
{
    const engine::ref<test_store_sheet> sheet = engine::instantiate("prefabs/store/test_store", engine::scenes::root());
    sheet.keep_across_scenes();
    sheet->m_product.set_text(title_of(offered.id));
    sheet->m_price.set_text(fmt::format("{:.2f} {}", offered.localized_price, offered.iso_currency_code));
    sheet->bind_answer(sheet->m_buy_button, [on_answer] { on_answer(true); });
    sheet->bind_answer(sheet->m_cancel_button, [on_answer] { on_answer(false); });
}

void test_store_sheet::bind_answer(const engine::button& button, std::function<void()> answer) const
{
    const engine::link click = button.click_link([sheet = self(), answer = std::move(answer)] {
        // The sheet is dismissed before the answer runs, so an answer that asks again does so
        // after this one's dismissal.
        sheet.destroy();
        answer();
    });
    click.attach();
}

} // namespace platform
