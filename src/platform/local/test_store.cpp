/*
 * Plays the part of a store without real payments and keeps its open transactions in a file. A
 * purchase is settled by s_ending or by the player on a sheet, written to the file, and then
 * delivered through the listener. It stays open until `finish` removes it, and `start` delivers
 * again whatever is still open. The listener is set in `start`, which must therefore come first.
 */
#include "platform/local/test_store.h"

#include "engine/log.h"
#include "engine/service_calls.h"
#include "platform/data_folder.h"
#include "platform/durable_file.h"
#include "platform/local/test_store_sheet.h"

#include <QUuid>
#include <fmt/core.h>

#include <fstream>

namespace platform {
namespace {

using engine::service_calls::post;
using transactions = std::vector<store_service::transaction>;

constexpr const char* currency = "USD";

std::filesystem::path file()
{
    return data_folder() / test_store::file_name;
}

// One line for each: the transaction's id and the product's.
transactions read_transactions()
{
    transactions open;
    std::ifstream lines(file());
    // Reading stops at the end, at a line without its second word, or at once when there is no
    // file. Ids are split at blanks, so they must not contain any.
    for (store_service::transaction next; lines >> next.id >> next.product_id;)
        open.push_back(next);
    return open;
}

std::string as_lines(const transactions& open)
{
    std::string lines;
    for (const auto& [id, product_id] : open)
        lines += fmt::format("{} {}\n", id, product_id);
    return lines;
}

} // namespace

void test_store::start(std::vector<product_definition> products, listener events)
{
    m_listener = std::move(events);
    std::vector<product> priced;
    for (const product_definition& definition : products) {
        priced.push_back({definition.id, definition.suggested_dollars, currency});
        m_products[definition.id] = priced.back();
    }
    // Posted ahead of the unfinished transactions, whose products the listener may need to know
    // first.
    post([on_started = m_listener.on_started, priced] { on_started(priced); });

    m_open = read_transactions();
    for (const transaction& unfinished : m_open)
        deliver(unfinished);
}

bool test_store::is_available_to_purchase(const std::string& product_id) const
{
    return m_products.contains(product_id);
}

void test_store::purchase(const std::string& product_id)
{
    if (s_ending == ending::fail || !is_available_to_purchase(product_id))
        return refuse({product_id, "Declined", "the store declined the payment"});

    // The sheet may answer after this store is gone, hence the guard.
    const auto on_answer = while_alive([this, product_id](bool buys) {
        buys ? pay(product_id) : refuse({product_id, "Cancelled", "the player cancelled"});
    });
    // The product is known to exist after the check above, so `at` does not throw. Without the
    // sheet, any ending but `buy` counts as cancelled.
    if (s_ending == ending::manual)
        test_store_sheet::ask(m_products.at(product_id), on_answer);
    else
        on_answer(s_ending == ending::buy);
}

void test_store::pay(const std::string& product_id)
{
    const transaction paid{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), product_id};
    // The change is made to a copy, and `keep` takes it over once it is on disk. The payment is
    // delivered only after that, so a game that stops before finishing it gets it again at the
    // next start.
    transactions open = m_open;
    open.push_back(paid);
    if (const result<> kept = keep(std::move(open)); kept.ok())
        deliver(paid);
    else
        refuse({product_id, "Declined", kept.error()});
}

void test_store::finish(const std::string& transaction_id, completion<> done)
{
    transactions open = m_open;
    // An unknown id succeeds without writing, so finishing twice does no harm. When the write
    // fails, the transaction stays open and the failure goes to `done`.
    const bool was_open = std::erase_if(open, [&](const transaction& each) { return each.id == transaction_id; }) > 0;
    post([done = std::move(done), outcome = was_open ? keep(std::move(open)) : result<>()] { done(outcome); });
}

void test_store::deliver(transaction paid) const
{
    post([on_paid = m_listener.on_paid, paid = std::move(paid)] { on_paid(paid); });
}

void test_store::refuse(purchase_failure why) const
{
    post([on_failed = m_listener.on_failed, why = std::move(why)] { on_failed(why); });
}

result<> test_store::keep(transactions open)
{
    try {
        replace_file_durably(file(), as_lines(open));
    } catch (const std::system_error& error) {
        engine::log::error(fmt::format("the test store could not keep its transactions: {}", error.what()));
        return failure{error.what()};
    }
    // Reached only when the file was replaced, so memory and disk hold the same list, also after a
    // failure.
    m_open = std::move(open);
    return {};
}

} // namespace platform
