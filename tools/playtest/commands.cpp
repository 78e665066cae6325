/*
 * Carries out one line of text as a command on the driver. The first word is looked up in two
 * tables: questions, whose handlers return JSON, and actions, whose handlers return nothing and
 * are answered with an empty object. Handlers read the remaining words from a shared stream, left
 * to right, so the order of reads is the syntax of the command. Failures travel as exceptions,
 * from the word reader, the tables or the driver, up to the caller of run_command.
 */
#include "playtest/commands.h"

#include "engine/clock.h"
#include "playtest/item_paths.h"

#include <set>
#include <sstream>

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

// The words of a command after its name.
class arguments {
public:
    explicit arguments(const std::string& line) : m_words(line) {}

    template <class T>
    T take(const char* what)
    {
        // A missing word and one of the wrong form both make the extraction fail, and the error
        // names what was expected in that place.
        T value{};
        if (!(m_words >> value))
            throw std::runtime_error(std::string("expected ") + what);
        return value;
    }

    // This also swallows the blanks before the next word. Calling rest() afterwards would
    // therefore lose the first letter of the text.
    bool has_more() { return !(m_words >> std::ws).eof(); }
    std::string word() { return take<std::string>("a word"); }
    double number() { return take<double>("a number"); }
    // Braces fix the order of evaluation, so x is read before y; ordinary call arguments would not
    // promise that.
    engine::vector2 position() { return {take<float>("x"), take<float>("y")}; }

    template <class T>
    T choice(const std::map<std::string, T>& choices)
    {
        const std::string chosen = word();
        if (!choices.contains(chosen))
            throw std::runtime_error("there is no choice '" + chosen + "'");
        return choices.at(chosen);
    }

    std::string rest()
    {
        std::string text;
        // Drops just the one blank that ends the previous word, so further leading blanks belong
        // to the text. If the line is already used up, the reads fail and the text stays empty.
        m_words.ignore();
        std::getline(m_words, text);
        return text;
    }

private:
    std::istringstream m_words;
};

json describe(const item_paths::entry& shown)
{
    const engine::rect area = shown.item.screen_rect();
    const bool button = item_paths::is_button(shown.item);
    // An item that is neither a button nor a holder of text is listed with an empty string, as is
    // one for which text_of finds nothing.
    const bool has_own_text = button || shown.item.has("text");
    return {{"path", shown.path},
            {"rect", {std::lround(area.x), std::lround(area.y), std::lround(area.width), std::lround(area.height)}},
            {"text", has_own_text ? item_paths::text_of(shown.item).value_or("") : ""},
            {"button", button},
            {"enabled", !button || shown.item.flag("interactable")}};
}

// A stored text need not be JSON; it is then given as it stands.
json record_answer(const std::optional<std::string>& text)
{
    if (!text)
        return {{"record", nullptr}};
    // With exceptions off, text that does not parse gives a discarded value, which is tested below
    // and replaced by the text as a JSON string.
    const json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    return {{"record", parsed.is_discarded() ? json(*text) : parsed}};
}

const std::map<std::string, ad_behaviour> ad_behaviours{
    {"manual", ad_behaviour::manual}, {"none", ad_behaviour::none},        {"reward", ad_behaviour::reward},
    {"close", ad_behaviour::close},   {"late", ad_behaviour::late_reward}, {"fail", ad_behaviour::fail},
};

using action = void (*)(driver&, arguments&);
using question = json (*)(driver&, arguments&);

// The handlers capture nothing, which lets them convert to plain function pointers. What they need
// comes in as the driver and the unread words.
const std::map<std::string, action> actions{
    {"start", [](driver& game, arguments&) { game.start(); }},
    {"wait", [](driver& game, arguments& in) { game.wait(in.number()); }},
    {"until",
     [](driver& game, arguments& in) {
         // The order in which a call evaluates its arguments is unspecified, so the first of two
         // reads goes into a variable. Inside one call the number might be read before the path.
         // The commands below that read twice do the same.
         const std::string path = in.word();
         // Without a number, the time limit is left to the driver.
         in.has_more() ? game.until(path, in.number()) : game.until(path);
     }},
    {"gone", [](driver& game, arguments& in) { game.until_gone(in.word()); }},
    {"tap", [](driver& game, arguments& in) { game.tap(in.word()); }},
    {"tap_at", [](driver& game, arguments& in) { game.tap_at(in.position()); }},
    {"hold",
     [](driver& game, arguments& in) {
         const std::string path = in.word();
         game.hold(path, in.number());
     }},
    {"hold_at",
     [](driver& game, arguments& in) {
         const engine::vector2 position = in.position();
         game.hold_at(position, in.number());
     }},
    {"tap_both",
     [](driver& game, arguments& in) {
         const engine::vector2 first = in.position();
         game.tap_both(first, in.position());
     }},
    {"keys", [](driver& game, arguments& in) { game.keys(in.rest()); }},
    {"drag",
     [](driver& game, arguments& in) {
         const engine::vector2 from = in.position();
         game.drag(from, in.position());
     }},
    {"type",
     [](driver& game, arguments& in) {
         const std::string path = in.word();
         game.type(path, in.rest());
     }},
    {"blur", [](driver& game, arguments&) { game.blur(); }},
    {"focus", [](driver& game, arguments&) { game.focus(); }},
    {"skip", [](driver& game, arguments& in) { game.skip(in.number()); }},
    {"network", [](driver& game, arguments& in) { game.network(in.choice<bool>({{"on", true}, {"off", false}})); }},
    {"store",
     [](driver& game, arguments& in) {
         using enum platform::test_store::ending;
         // The type is spelled out because a braced list gives the compiler nothing to deduce it
         // from.
         game.store(in.choice<platform::test_store::ending>(
             {{"manual", manual}, {"buy", buy}, {"cancel", cancel}, {"fail", fail}}));
     }},
    {"ads", [](driver& game, arguments& in) { game.ads(in.choice(ad_behaviours)); }},
    {"resize",
     [](driver& game, arguments& in) {
         const int width = in.take<int>("a width");
         game.resize(width, in.take<int>("a height"));
     }},
    {"set",
     [](driver& game, arguments& in) {
         const std::string member = in.word();
         game.set(member, in.rest());
     }},
    {"shot", [](driver& game, arguments& in) { game.shot(in.rest()); }},
    {"quit", [](driver& game, arguments&) { game.quit(); }},
};

// Handlers that return a braced list state json as their result, since a lambda cannot deduce a
// return type from such a list.
const std::map<std::string, question> questions{
    {"text", [](driver& game, arguments& in) -> json { return {{"text", game.text(in.word())}}; }},
    {"record", [](driver& game, arguments&) { return record_answer(game.record()); }},
    {"stored", [](driver& game, arguments&) { return record_answer(game.stored()); }},
    {"events", [](driver& game, arguments&) -> json { return {{"events", game.events()}}; }},
    {"tree",
     [](driver&, arguments&) -> json {
         json items = json::array();
         for (const item_paths::entry& shown : item_paths::all_shown())
             items.push_back(describe(shown));
         return {{"items", items}};
     }},
    {"frames",
     [](driver& game, arguments& in) -> json {
         const int count = in.take<int>("a number of frames");
         // The second word is optional, but if present it must be "paint"; the one-entry table
         // makes anything else an error.
         const driver::frame_times times = game.frames(count, in.has_more() && in.choice<bool>({{"paint", true}}));
         return {{"mean_us", times.mean_us}, {"worst_us", times.worst_us}};
     }},
};

// The boot screen comes with the first frame, which waits so that earlier commands can set up the launch.
void run_first_frame_if_needed(driver& game, const std::string& command)
{
    // Commands such as start and wait run frames themselves and need no entry here. Those listed
    // look at the screen straight away, and at frame 0 there would be nothing to find.
    static const std::set<std::string> needing_a_screen{"tap", "hold", "type", "text", "tree", "shot"};
    if (engine::clock::frame_number() == 0 && needing_a_screen.contains(command))
        game.frames(1);
}

} // namespace

json run_command(driver& game, const std::string& line)
{
    arguments in(line);
    // An empty line fails here with "expected a word".
    const std::string name = in.word();
    run_first_frame_if_needed(game, name);
    if (const auto found = questions.find(name); found != questions.end())
        return found->second(game, in);
    // Checked by hand so that the error names the unknown command, which the exception from at()
    // would not.
    if (!actions.contains(name))
        throw std::runtime_error("there is no command '" + name + "'");
    actions.at(name)(game, in);
    // An empty object rather than a default json value, which would be null and have no members.
    return json::object();
}

} // namespace playtest
