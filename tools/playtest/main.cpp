/*
 * Reads the options, builds one Driver and feeds it a script line by line, from a file or from
 * standard input. play() hands each line to execute() and reports trouble on standard error with
 * the script's name and line number. A played script gives exit status 0 only when no command
 * failed and nothing was missing.
 */
#include "playtest/commands.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace playtest;

// A failure ends the script. What is missing only fails it, so that one run lists all of it.
bool play(Driver& driver, std::istream& script, const std::string& scriptName) {
    bool running = true;
    bool passed = true;
    // How many entries of driver.missing() have been reported, so each is told once, at the line
    // that brought it up.
    std::size_t missingTold = 0;
    std::string line;
    for (int number = 1; running && std::getline(script, line); ++number) {
        const auto fail = [&](const std::string& why) {
            std::cerr << scriptName << ':' << number << ": " << line << ": " << why << '\n';
            passed = false;
        };
        try {
            execute(driver, line);
        } catch (const GameEnded&) {
            std::cerr << scriptName << ':' << number << ": the game ended\n";
            // This stops the script but leaves `passed` alone: a game that ends itself is no
            // failure.
            running = false;
        } catch (const Failure& failure) {
            fail(failure.what());
            running = false;
        }
        // Also needed after an exception, which may have left step() before it collected.
        driver.collectMissing();
        for (; missingTold < driver.missing().size(); ++missingTold)
            fail("missing " + driver.missing()[missingTold]);
    }
    return passed;
}

Date parseDate(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d", &parts);
    // strptime returns null on a mismatch, otherwise the first unread character, so "2026-03-02x"
    // is refused as well.
    if (!end || *end)
        throw CLI::ValidationError("--date", "a date is written YYYY-MM-DD");
    // tm counts years from 1900 and months from 0: 2026-03-02 is read as 126, 2 and 2.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    std::string scriptPath;
    CLI::App app("Plays Tabbernook from a script, without a display. The commands are in docs/playtest.md.");
    app.add_option("--data-dir", options.dataDir, "Folder of the saves (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "Seed of both random sources");
    app.add_option("--lang", options.language, "The language that the host reports");
    app.add_option_function<std::string>(
        "--date", [&](const std::string& text) { options.date = parseDate(text); }, "Today's date, YYYY-MM-DD");
    app.add_option("--server", options.server, "Address of a game server (default: one in this process)");
    app.add_option("script", scriptPath, "The commands (default: standard input)")->check(CLI::ExistingFile);
    // Returns from main by itself for --help or a bad option, including the ValidationError of
    // parseDate().
    CLI11_PARSE(app, argc, argv);

    Driver driver(options);
    // Without a script path this stream fails to open and is not read.
    std::ifstream file(scriptPath);
    return (scriptPath.empty() ? play(driver, std::cin, "input") : play(driver, file, scriptPath)) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
