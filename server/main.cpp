// The stand-in game server on its own.
#include "server/game_server.h"
#include "server/members.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

namespace {

void serve(const server::Options& options) {
    // Blocked before the server's threads exist, so that they come to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::GameServer gameServer(options);
    fmt::print("Listening on {}\n", gameServer.address());
    // Output to a pipe is buffered, so without the flush a program that waits for the address
    // would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // A blocked signal stays pending, so a stop that comes during the start is still received
    // here. Returning then destroys gameServer, which shuts the listener down in order.
    sigwait(&stopSignals, &received);
}

// Writes straight to the database file, with no request to a server. The posts table does not
// itself demand that the uid exists, so it is checked first.
void send(const std::string& database, const std::string& uid, const server::Post& post) {
    server::Members members(database);
    if (!members.known(uid))
        throw std::runtime_error("no member has the user id " + uid);
    members.addPost(uid, post);
}

} // namespace

int main(int argc, char** argv) try {
    server::Options options;
    CLI::App app("Tabbernook's game server: members' saves, the post box and the ranking.", "tabbernook-server");
    app.add_option("--db", options.database, "The SQLite file, created when there is none")->required();
    app.add_option("--port", options.port, "The port; a free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--listen", options.listen, "The address to listen on")->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate, for HTTPS");
    // Each option needs the other, so a certificate without its key is refused while the arguments
    // are parsed.
    certificate->needs(app.add_option("--key", options.key, "Its PEM private key")->needs(certificate));

    std::string uid;
    server::Post post;
    // The fallthrough lets the main options, such as --db, also stand after "post". The options
    // required below are demanded only when this subcommand is used.
    CLI::App* sending = app.add_subcommand("post", "Put a post into a player's box")->fallthrough();
    sending->add_option("--uid", uid, "The user id, as the game's settings show it")->required();
    sending->add_option("--title", post.title, "The post's first line")->required();
    sending->add_option("--award", post.awardName, "Its second line, naming the goods")->required();
    sending->add_option("--kind", post.awardKind, "40 courage, 41 money, 42 happiness, an item kind, 111-120 a card")->required();
    sending->add_option("--amount", post.awardNum, "How much of it")->default_val(1)->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // True when the subcommand was given; without it the program serves.
    if (*sending)
        send(options.database, uid, post);
    else
        serve(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "tabbernook-server: %s\n", error.what());
    return 1;
}
