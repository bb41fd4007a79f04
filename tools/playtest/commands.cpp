/*
 * Carries out playtest scripts one line at a time. The first word picks a handler from a table,
 * the handler takes its arguments from the remaining words, and words left over are an error.
 * Checks are built as conditions that can be asked repeatedly, which lets one reader serve both
 * waiting and expecting. Whatever a script gets wrong, or finds wrong in the game, is thrown as a
 * Failure.
 */
#include "playtest/commands.h"

#include "core/data_common.h"
#include "core/local_save.h"
#include "engine/director.h"
#include "playtest/dump.h"
#include "playtest/players.h"
#include "playtest/screen.h"
#include "playtest/words.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace playtest {
namespace {

// Something that holds or not, and what to say about the game when that is not what the script expected.
struct Condition {
    // The until command asks this again and again, so it has to read the game anew at each call.
    std::function<bool()> holds;
    // Stays an empty text for conditions that have no single value to report.
    std::function<std::string()> found = [] { return std::string(); };
};

// Values are compared as text, so the integer 5 equals the text "5". Both arguments are copied
// into the functions, which are used after this call has returned.
Condition valueIs(const std::function<Store::Value()>& actual, const Store::Value& wanted) {
    return {[=] { return toText(actual()) == toText(wanted); }, [=] { return ": it is " + toText(actual()); }};
}

// Builds the entries of a save at each call, so it shows the present state. An unknown key throws,
// so a misspelt one cannot pass for a value.
Store::Value recordValue(const std::string& key) {
    const auto entries = localSaveEntries(*DataCommon::getInstance());
    const auto entry = std::ranges::find(entries, key, &Store::Entry::first);
    if (entry == entries.end())
        throw Failure("a save has no key " + key);
    return entry->second;
}

Condition readCondition(Driver& driver, Words& words) {
    const std::string kind = words.text();
    // A scene is given by its number alone, so it is handled before a name is read.
    if (kind == "scene")
        return valueIs([&driver] { return std::int64_t{driver.scene()}; }, std::int64_t{words.integer()});
    const std::string name = words.text();
    if (kind == "frame")
        return {[name] { return showsFrame(name); }};
    if (kind == "text")
        return {[name] { return showsText(name); }};
    if (kind == "sound")
        return {[&driver, name] {
            // The added slashes make only whole path parts match: "bell" fits "bell" and
            // "effects/bell", but not "doorbell".
            return std::ranges::any_of(driver.journal().sounds,
                                       [&](const auto& stem) { return ("/" + stem).ends_with("/" + name); });
        }};
    if (kind == "record") {
        driver.shell();
        return valueIs([name] { return recordValue(name); }, words.value());
    }
    if (kind == "store") {
        const Store::Value wanted = words.value();
        // What is not stored reads as 0 or as the empty text.
        const Store::Value absent =
            std::holds_alternative<std::string>(wanted) ? Store::Value("") : Store::Value(std::int64_t{0});
        return valueIs([=] { return store().entries().contains(name) ? store().entries().find(name)->second : absent; }, wanted);
    }
    throw Failure("there is no check '" + kind + "'");
}

void expect(Driver& driver, Words& words) {
    // A leading "no" turns the check round: "expect no frame a.png" fails when the frame is shown.
    const bool wanted = !words.accept("no");
    if (const Condition condition = readCondition(driver, words); condition.holds() != wanted)
        throw Failure("that is not so" + condition.found());
}

void storeValue(Driver& driver, Words& words) {
    if (driver.launched())
        throw Failure("keys are stored before the launch");
    // The key is read in a statement of its own, because C++ does not fix the order in which
    // arguments are evaluated and the two words could be swapped.
    const std::string key = words.text();
    store().set(key, words.value());
}

void guest(Driver& driver, Words& words) {
    if (driver.launched())
        throw Failure("the game is already running");
    std::vector<Store::Entry> entries;
    // The remaining words are all assignments; with none, the guest is stored with an empty list.
    while (!words.empty())
        entries.push_back(words.assignment());
    storeGuest(entries);
    walkToHub(driver);
}

void drag(Driver& driver, Words& words) {
    // Both points are read in separate statements to keep them in the script's order.
    const Point from = words.point();
    const Point to = words.point();
    driver.drag(from, to, words.number());
}

void ads(Driver& driver, Words& words) {
    std::vector<int> codes;
    while (!words.empty())
        codes.push_back(words.integer());
    driver.host().setNextAdResults(codes);
}

void shot(Driver& driver, Words& words) {
    proofreadScreen();
    driver.screenshot(words.text());
}

void printDump(Driver& driver, Words&) {
    proofreadScreen();
    driver.collectMissing();
    // Flushed at once, so that a program reading the output gets the dump before the next command
    // runs.
    std::cout << dump(driver) << '\n' << std::flush;
}

// The handlers are plain function pointers, so the lambdas capture nothing and work only on the
// driver and the words. Where nextIsNumber is asked, the next word decides the meaning: "tap 800
// 660" touches a point, "tap a.png" a named thing.
const std::map<std::string, void (*)(Driver&, Words&)> Commands{
    {"store", storeValue},
    {"launch", [](Driver& driver, Words&) { driver.launch(); }},
    {"guest", guest},
    {"wait", [](Driver& driver, Words& words) { driver.wait(words.number()); }},
    {"until", [](Driver& driver, Words& words) { driver.waitUntil(readCondition(driver, words).holds, "it"); }},
    {"tap", [](Driver& driver, Words& words) { words.nextIsNumber() ? driver.tap(words.point()) : driver.tap(words.text()); }},
    {"drag", drag},
    {"back", [](Driver& driver, Words&) { driver.pressBack(); }},
    {"type", [](Driver& driver, Words& words) { driver.type(words.text()); }},
    {"background", [](Driver& driver, Words&) { driver.shell().enterBackground(), driver.step(); }},
    {"foreground", [](Driver& driver, Words&) { driver.shell().enterForeground(), driver.step(); }},
    {"network", [](Driver& driver, Words& words) { driver.host().setNetwork(std::to_string(words.integer())); }},
    {"ads", ads},
    {"scene", [](Driver& driver, Words& words) { driver.enterScene(words.integer()); }},
    {"autoplay",
     [](Driver& driver, Words& words) { words.nextIsNumber() ? keepStall(driver, words.number()) : autoplay(driver); }},
    {"monkey", [](Driver& driver, Words& words) { monkey(driver, words.integer()); }},
    {"shot", shot},
    {"dump", printDump},
    {"expect", expect},
};

} // namespace

void execute(Driver& driver, std::string_view line) {
    Words words(line);
    // Blank lines are allowed and do nothing.
    if (words.empty())
        return;
    // Reading the name also removes it, so the handler starts at its first argument.
    const auto command = Commands.find(words.text());
    if (command == Commands.end())
        throw Failure("there is no such command");
    command->second(driver, words);
    // Checked after the command has run: "back now" presses back and then fails.
    words.expectEnd();
}

} // namespace playtest
