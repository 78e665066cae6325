// Plays a bus's side of the start of a connection to the bus probe's readers: each line up to "\r\n" answers the
// authentication, and once that has accepted, what follows is the bus's messages. The probe must refuse, or answer
// within the protocol: a line of text, in a bounded number of rounds, with a cookie from no keyring but the one that
// the challenge may name. The input is read as a bus's address as well.

#include "engine/qt/bus_probe_address.h"
#include "engine/qt/bus_probe_authentication.h"
#include "engine/qt/bus_probe_message.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace engine::bus_probe;

// Every mechanism, with all the rounds that it may take.
constexpr int most_answers = 16;
constexpr int most_messages = 16;
constexpr std::string_view line_end = "\r\n";
// The keyring that the seeds name. Beside the keyrings' folder lies another, which no challenge may reach.
constexpr std::string_view keyring = "fuzz";

void check(bool holds)
{
    if (!holds)
        std::abort();
}

const credentials& player()
{
    static const QTemporaryDir home;
    static const credentials who = [] {
        const std::filesystem::path folder = home.path().toStdString();
        std::filesystem::create_directories(folder / ".dbus-keyrings");
        std::ofstream(folder / ".dbus-keyrings" / keyring) << "1 1700000000 0f1e2d3c4b5a6978\n";
        std::ofstream(folder / "stray") << "1 1700000000 8796a5b4c3d2e1f0\n";
        return credentials{.uid = 1000, .name = "player", .home = folder.string()};
    }();
    return who;
}

// An answer is empty, or a line of text.
void check_answer(std::string_view answer)
{
    if (answer.empty())
        return;
    check(answer.ends_with(line_end) && answer.size() <= longest_line + line_end.size());
    answer.remove_suffix(line_end.size());
    check(std::ranges::all_of(answer, [](char byte) { return byte >= ' ' && byte <= '~'; }));
}

// A cookie is answered only to a challenge that names the keyring.
void check_cookie(std::string_view heard, std::string_view answer)
{
    if (!answer.starts_with("DATA "))
        return;
    const QList<QByteArray> words =
        QByteArray::fromRawData(heard.data(), static_cast<qsizetype>(heard.size())).simplified().split(' ');
    check(words.size() == 2);
    const QByteArray challenge = QByteArray::fromHex(words[1]);
    check(challenge.startsWith(QByteArray(keyring.data(), static_cast<qsizetype>(keyring.size())) + ' '));
}

// The rest of the input, once the authentication has ended.
std::string_view authenticate(std::string_view said, bool& accepted)
{
    authentication talk(player());
    check_answer(talk.opening().substr(1));
    for (int answers = 0; !talk.has_ended(); ++answers) {
        check(answers <= most_answers);
        const std::size_t end = said.find(line_end);
        if (end == std::string_view::npos)
            return {};
        const std::string_view heard = said.substr(0, end);
        said.remove_prefix(end + line_end.size());
        const std::string answer = talk.answer(heard);
        check_answer(answer);
        check_cookie(heard, answer);
    }
    accepted = talk.was_accepted();
    return said;
}

void read_messages(std::string_view said)
{
    for (int heard = 0; heard < most_messages && said.size() >= message_start_length; ++heard) {
        const std::optional<std::size_t> rest = length_after_start(said.substr(0, message_start_length));
        if (!rest || said.size() - message_start_length < *rest)
            return;
        const std::optional<message> read = message_of(said.substr(0, message_start_length + *rest));
        check(!read || read->kind != message_kind::reply || read->reply_serial != 0);
        said.remove_prefix(message_start_length + *rest);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool hello_reads_back = message_of(hello()).has_value();
    check(hello_reads_back);
    const std::string_view said(reinterpret_cast<const char*>(data), size);
    for (const address_entry& entry : entries_of(said))
        check(said.find(entry.transport) != std::string_view::npos);
    bool accepted = false;
    const std::string_view rest = authenticate(said, accepted);
    if (accepted)
        read_messages(rest);
    return 0;
}
