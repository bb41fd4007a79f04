/*
 * Runs the game without a display on a clock that moves one frame per step(). Waiting, touching,
 * typing and switching scenes all come down to changing some input or state and then calling
 * step(), which lets HTTP settle, advances either the notice or the game, commits the store and
 * gathers reports. What the game plays, sends or lacks ends up in the journal on the way. Much of
 * the state lives in process-wide objects such as the director, the store and the notices, so the
 * constructor wires them to this driver and the destructor unhooks them in a fixed order. launch()
 * has to come before any step.
 */
#include "playtest/driver.h"

#include "app/scene_table.h"
#include "core/data_common.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sheets.h"
#include "engine/store.h"
#include "engine/text.h"
#include "platform/host/notices.h"
#include "playtest/screen.h"
#include "ui/gsprite_view.h"
#include "ui/intro_class.h"

#include <cmath>
#include <filesystem>

namespace playtest {
namespace {

// Notes what would be heard.
class ListeningAudio : public Audio {
public:
    explicit ListeningAudio(std::vector<std::string>& heard) : m_heard(heard) {}

    void playMusic(const std::string& path) override { hear(path); }
    // A preload makes no sound, so the file is checked but nothing enters the journal.
    void preloadEffect(const std::string& path) override { check(path); }
    EffectId playEffect(const std::string& path) override {
        hear(path);
        return nextEffectId();
    }

private:
    static void check(const std::string& path) {
        if (!files::exists(path))
            reportMissing(Missing::Sound, path);
    }

    void hear(const std::string& path) {
        check(path);
        // Scripts see the name below the sound folder without its ending: "res/sound/a/b.ogg" is
        // noted as "a/b".
        m_heard.push_back(std::filesystem::path(path).lexically_relative("res/sound").replace_extension());
    }

    std::vector<std::string>& m_heard;
};

Options withDataDir(Options options) {
    if (options.dataDir.empty()) {
        // mkdtemp overwrites the six X in place, so the string itself then holds the real folder
        // name.
        options.dataDir = std::filesystem::temp_directory_path() / "tabbernook-XXXXXX";
        if (!mkdtemp(options.dataDir.data()))
            throw Failure("cannot make a temporary data folder");
    }
    return options;
}

int framesIn(double seconds) {
    // Rounds instead of cutting off, because 0.3 / 0.1 is slightly below 3 in doubles and a plain
    // cast would give 2 frames. Less than half a frame gives 0.
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

} // namespace

// m_ownFolder tests the caller's options, since m_options has its folder filled in by then and
// would never be empty. It is declared before m_start, m_host and m_shell, so it is destroyed
// after them and the folder outlasts its users.
Driver::Driver(const Options& options)
    : m_options(withDataDir(options)), m_ownFolder{options.dataDir.empty() ? m_options.dataDir : ""}, m_start(m_options.dataDir),
      m_host({.dataDir = m_options.dataDir,
              .language = options.language,
              .version = TABBERNOOK_VERSION,
              .showVideo = [](const auto& done) { done(REWARD_CLOSE_SUCC); },
              .restart =
                  [this] {
                      // Nothing is started again here: the ended director makes the running step()
                      // throw GameEnded.
                      m_shell.enterBackground();
                      director().end();
                  },
              .accountsTrouble = [](const auto& trouble) { notices().tell(trouble); }},
             m_journal.host),
      m_shell(createScene) {
    m_start.open(m_host, options.server);
    seedRandom(options.seed);
    setToday(options.date);
    setAudio(std::make_unique<ListeningAudio>(m_journal.sounds));
    installHost(&m_host);
    http().setObserver([this](const HttpRequest& request) {
        m_journal.requests.push_back({std::string(request.path()), request.body});
    });
}

Driver::~Driver() {
    notices().clear();
    director().reset();
    // A destructor must not throw, so a failed commit is only logged here, while step() turns it
    // into a Failure.
    if (!store().commit())
        logWarning("{}", store().error());
    http().drain();
    // The observer captures this driver and writes to its journal, so it must not outlive either.
    http().setObserver(nullptr);
    http().setTransport(networkTransport());
    director().reset(); // The last replies are for nobody.
    GspriteView::reset();
    IntroClass::reset();
    sheets() = {}; // Those loaded for good hold this run's language and this renderer's textures.
    DataCommon::destroyInstance();
    installHost(nullptr);
}

// An empty path means that the caller chose the folder, and then nothing is deleted. The
// error_code overload keeps a failed removal from throwing out of the destructor.
Driver::OwnFolder::~OwnFolder() {
    if (std::error_code ignored; !path.empty())
        std::filesystem::remove_all(path, ignored);
}

void Driver::launch() {
    if (m_launched)
        throw Failure("the game is already running");
    // Set before the step() below, which would otherwise throw through shell().
    m_launched = true;
    // When play is impossible the shell is never launched: only the notices are shown, and step()
    // ends the game after the last of them.
    if (!m_start.canPlay()) {
        setDisplayLanguage(DataCommon::getInstance()->m_lang);
        notices().showNext();
    } else {
        m_shell.launch();
    }
    step();
}

AppShell& Driver::shell() {
    if (!m_launched)
        throw Failure("the game has not been launched");
    return m_shell;
}

int Driver::scene() const {
    return m_launched && !director().switching() ? DataCommon::getInstance()->m_intCurrentView : 0;
}

void Driver::enterScene(int number) {
    // Called only for its check that the game has been launched.
    shell();
    DataCommon::getInstance()->m_intMenuReady = 1;
    AppShell::selectView(number);
    // A number that leads nowhere is recognised by the director having no switch pending.
    if (!director().switching())
        throw Failure("there is no such scene");
    step();
}

void Driver::step() {
    shell();
    http().waitIdle(); // A reply always arrives in the next frame, however slow the machine.
    // As in the window, the game stands still under a notice.
    if (notices().shown()) {
        notices().advance();
        if (!m_start.canPlay() && !notices().shown())
            director().end();
    } else {
        director().frame(FrameSeconds);
    }
    // Frames under a notice count too, so game time and the limit in waitUntil() go on while the
    // game stands still.
    ++m_frames;
    if (m_start.canPlay() && !store().commit())
        throw Failure(store().error());
    notices().showNext();
    collectMissing();
    if (onFrame)
        onFrame();
    // Thrown last, so that the final frame still has its commit, its missing reports and its
    // onFrame call.
    if (director().ended())
        throw GameEnded{};
}

void Driver::wait(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames)
        step();
}

void Driver::waitUntil(const std::function<bool()>& done, const std::string& what) {
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts. A wait begun at 40 seconds fails once time()
    // is past 640.
    for (const double limit = time() + Patience; !done(); step())
        if (time() > limit)
            throw Failure("waited in vain for " + what);
}

void Driver::tap(Point point) {
    // With equal points and no duration drag() makes no moves, so a tap is a press, a frame, a
    // release and a frame.
    drag(point, point, 0);
}

void Driver::tap(const std::string& frame) {
    const auto box = findSprite(frame);
    if (!box)
        throw Failure("no sprite shows " + frame);
    tap(box->centre());
}

void Driver::drag(Point from, Point to, double seconds) {
    // Fetched once, so the whole gesture goes to whatever was in front at its start.
    Input& input = frontInput();
    input.touchDown(from);
    step();
    // Between different points at least one move is sent, even for 0 seconds, so the touch reaches
    // its goal before it is lifted. Holding still needs none.
    const int moves = from == to ? framesIn(seconds) : std::max(1, framesIn(seconds));
    for (int move = 1; move <= moves; ++move) {
        // The fraction ends at 1: four moves go to 1/4, 1/2, 3/4 and the goal itself.
        input.touchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        step();
    }
    input.touchUp(to);
    step();
}

Input& Driver::frontInput() {
    NoticeCard* notice = notices().shown();
    return notice ? notice->input() : director().input();
}

void Driver::pressBack() {
    frontInput().keyReleased(Key::Back);
    step();
}

void Driver::type(const std::string& text) {
    if (!director().input().focus())
        throw Failure("no edit box has the keyboard");
    // All erasing comes first, wherever the backspaces stand: "\b\bab" erases twice before type()
    // gets the text.
    for (const char byte : text)
        if (byte == '\b')
            director().input().eraseLast();
    director().input().type(text);
    step();
}

void Driver::screenshot(const std::string& path) {
    static Renderer renderer; // One for all drivers, since the common sheets keep their textures from one to the next.
    DrawList list;
    director().draw(list);
    // Drawn after the scene, so the notice lies on top.
    if (const NoticeCard* notice = notices().shown())
        notice->draw(list);
    renderer.draw(list);
    if (!renderer.savePng(path))
        throw Failure("cannot write " + path);
}

void Driver::layOut() {
    DrawList list;
    director().draw(list);
    if (const NoticeCard* notice = notices().shown())
        notice->draw(list);
}

double Driver::time() const {
    // Multiplied from a whole count instead of summed up, so rounding errors do not build up over
    // a long run.
    return static_cast<double>(m_frames) * FrameSeconds;
}

void Driver::collectMissing() {
    for (const std::string& report : takeMissing()) {
        // dump() empties the journal, but this list only grows, which lets the script loop
        // remember by index what it has told.
        m_missing.push_back(report);
        m_journal.missing.push_back(report);
    }
}

} // namespace playtest
