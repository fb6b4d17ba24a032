// The name boxes with a real Japanese input method: ibus with Mozc (the usual one on Linux
// desktops), the game in a real X window, romaji typed on the keyboard through the X server.
// One input method session serves every case; it belongs to a plain user (Mozc will not run
// as root), and the game runs as that user too.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop_fixture.h"
#include "state/game.h"
#include "state/save_files.h"

namespace quill::desktop {
namespace {

// The input method's session, started once for all the cases.
struct Session {
    std::unique_ptr<XDesktop> desktop;
    testing_support::TempFolder folder;
    Launch launch;
    uid_t uid = 0;
    gid_t gid = 0;
    bool other_user = false;
    std::string error;  // why it did not start, empty when it did
};
Session* session = nullptr;

std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the session script; its standard output, or nothing with `error` set.
std::optional<std::string> run_session_script(const std::vector<std::string>& args,
                                              std::string& error) {
    const auto err = session->folder.path() / "session-errors.txt";
    std::string command = QUILLMOOR_IME_SESSION;
    for (const auto& a : args) command += " '" + a + "'";
    command += " 2>'" + err.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot run " + std::string(QUILLMOOR_IME_SESSION);
        return std::nullopt;
    }
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = read_text(err);
        if (error.empty()) error = "the session script failed";
        return std::nullopt;
    }
    return out;
}

// The game and its pictures and sounds where the session's user can reach them: the build
// may lie in a folder only this process's user may enter (a checkout under /root).
bool copy_game_for_user(const std::filesystem::path& to, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path build(QUILLMOOR_BUILD_DIR);
    std::error_code ec;
    fs::create_directories(to / "dat", ec);
    fs::copy_file(QUILLMOOR_BINARY, to / "quillmoor", fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::copy(build / "cg", to / "cg", fs::copy_options::recursive, ec);
    for (const auto& entry : fs::directory_iterator(build / "dat", ec)) {
        const auto ext = entry.path().extension().string();
        if (ec || !(ext == ".wav" || ext == ".mp3" || entry.path().filename() == "name.dat"))
            continue;
        fs::copy_file(entry.path(), to / "dat" / entry.path().filename(), ec);
    }
    if (ec) error = "cannot copy the game to " + to.string() + ": " + ec.message();
    return !ec;
}

// Points a program folder's pictures and sounds at the copy the session's user can reach.
void use_copied_assets(const std::filesystem::path& program, const std::filesystem::path& copy) {
    namespace fs = std::filesystem;
    fs::remove(program / "cg");
    fs::create_directory_symlink(copy / "cg", program / "cg");
    for (const auto& entry : fs::directory_iterator(program / "dat")) {
        if (!fs::is_symlink(entry.symlink_status())) continue;
        const fs::path name = entry.path().filename();
        fs::remove(entry.path());
        fs::create_symlink(copy / "dat" / name, program / "dat" / name);
    }
}

// Gives a folder and all in it to the session's user.
void give_to_user(const std::filesystem::path& folder) {
    if (!session->other_user) return;
    [[maybe_unused]] int ignored = chown(folder.c_str(), session->uid, session->gid);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        ignored = lchown(entry.path().c_str(), session->uid, session->gid);
    }
}

class InputMethod : public DesktopTest {
  public:
    static void SetUpTestSuite() {
        session = new Session;
        session->desktop = std::make_unique<XDesktop>(1920, 1080);
        if (!session->desktop->ok()) {
            session->error = "Xvfb or openbox did not start";
            return;
        }
        // The session's folder lies in this one: its user must pass through.
        std::filesystem::permissions(session->folder.path(),
                                     std::filesystem::perms::owner_all |
                                         std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_exec);
        if (!copy_game_for_user(session->folder.path() / "game", session->error)) return;
        session->launch.binary = (session->folder.path() / "game" / "quillmoor").string();
        const auto dir = session->folder.path() / "session";
        const auto out =
            run_session_script({"start", dir.string(), session->desktop->name()}, session->error);
        if (!out) return;
        std::istringstream lines(*out);
        std::string line;
        while (std::getline(lines, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "RUN_AS") {
                if (value.empty()) continue;
                const passwd* user = getpwnam(value.c_str());
                if (!user) {
                    session->error = "no user " + value;
                    return;
                }
                session->uid = user->pw_uid;
                session->gid = user->pw_gid;
                session->other_user = true;
                session->launch.prefix = {"setpriv", "--reuid=" + value, "--regid=" + value,
                                          "--init-groups"};
            } else {
                session->launch.environment[key] = value;
            }
        }
    }

    static void TearDownTestSuite() {
        std::string ignored;
        run_session_script({"stop", (session->folder.path() / "session").string()}, ignored);
        delete session;
        session = nullptr;
    }

  protected:
    InputMethod() : DesktopTest(*session->desktop) {
        launch = session->launch;
        before_start = [this] {
            use_copied_assets(program.path(), session->folder.path() / "game");
            give_to_user(program.path());
            give_to_user(config.path());
        };
    }

    void SetUp() override {
        ASSERT_TRUE(session->error.empty())
            << "the input method (ibus with Mozc) could not be started: " << session->error;
        DesktopTest::SetUp();
    }

    void TearDown() override {
        // The candidate window of a case must not stand over the next one.
        if (game && game->running()) desktop.key("Escape");
        game.reset();
    }

    // The board rectangle on the screen, at the window's scale.
    QRect on_screen(const QRect& board) const {
        const int s = game->scale();
        return QRect(game->on_screen(board.topLeft()) - QPoint(s / 2, s / 2), board.size() * s);
    }

    // Where the text caret of an empty edit box stands on the screen while a word typed into
    // it is converted: at the start of the word (the bottom left of what the box draws).
    std::optional<QPoint> caret_bottom_left(const QRect& board_box) const {
        const int s = game->scale();
        const QRect box = on_screen(board_box).adjusted(2 * s, 2 * s, -2 * s, -2 * s);
        const QImage shot = desktop.grab(box);
        int left = shot.width(), bottom = -1;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (bottom < 0) return std::nullopt;
        return box.topLeft() + QPoint(left, bottom);
    }

    // The input method's candidate window, once it shows.
    QRect candidate_window() const {
        QRect found;
        wait_until(
            [&] {
                found = desktop.window_named("mozc_renderer");
                return !found.isEmpty();
            },
            10s);
        return found;
    }

    // Opens the candidate window for a word typed in romaji into the empty box (which has the
    // keys) and measures it against the caret; the composition is taken back afterwards.
    // Mozc opens its window just below the caret, its candidates' text in line with the
    // caret and their numbers in a column to the left of it (35 to 45 px wide): the window's
    // top lies at most 30 px below the caret, its left at most 60 px left of it. A window
    // placed by the box's place in the board (the view's place and scale not taken in) lies
    // 50 px and more below, and right of the caret.
    void expect_candidates_at_caret(const QRect& board_box, const std::string& what) {
        desktop.type("kawa");
        std::this_thread::sleep_for(400ms);
        desktop.key("space");
        std::this_thread::sleep_for(300ms);
        desktop.key("space");
        const QRect candidates = candidate_window();
        ASSERT_FALSE(candidates.isEmpty()) << what << ": no candidate window showed";
        const auto caret = caret_bottom_left(board_box);
        ASSERT_TRUE(caret) << what << ": no caret found in the box";
        const QPoint off = candidates.topLeft() - *caret;
        std::cout << "[ figures  ] " << what << ": candidate window at (" << off.x() << ", "
                  << off.y() << ") px from the caret's bottom left, scale " << game->scale()
                  << std::endl;
        EXPECT_LE(off.x(), 0) << what;
        EXPECT_GE(off.x(), -60) << what;
        EXPECT_GT(candidates.right(), caret->x()) << what;
        EXPECT_GE(off.y(), -2) << what;
        EXPECT_LE(off.y(), 30) << what;
        // Back to nothing typed: the conversion taken back, then the two kana; a Backspace
        // more does nothing in an empty box (an Escape more would close the pet's panel).
        for (int i = 0; i < 5; ++i) {
            desktop.key("BackSpace");
            std::this_thread::sleep_for(150ms);
        }
        EXPECT_TRUE(wait_until([&] { return desktop.window_named("mozc_renderer").isEmpty(); }, 5s))
            << what << ": the candidate window stayed";
    }

    // The game's windows: its own and the message boxes it has open.
    size_t windows() const { return desktop.windows_of(game->pid()).size(); }

    // The pet house of an adventurer at level 22, its naming box shown; the box's place.
    QRect open_pet_house(std::vector<std::string> args) {
        program.write_island_save(22);
        start(std::move(args));
        pass_title();
        std::this_thread::sleep_for(1s);
        game->click_board(board_rect(form.map_b20).center());
        std::this_thread::sleep_for(1500ms);
        game->click_board(QPoint(320, 200));  // its greeting read
        const QRect box = board_rect(form.pet_name_l);
        return wait_for_box(box) ? box : QRect();
    }
};

// Romaji converted to kanji is the name saved; a committed character the save cannot hold
// gives one message and leaves the name before it; what is still being composed when OK is
// clicked is not part of the name.
TEST_F(InputMethod, ANameConvertedToKanjiIsSavedAndARefusedCommitGivesOneMessage) {
    start({"--scale", "1"});
    ASSERT_EQ(game->scale(), 1);
    pass_title();
    const QRect box = board_rect(form.name_l);
    ASSERT_TRUE(wait_for_box(box)) << "the creation panel did not show\n" << game->output();
    ASSERT_TRUE(click_into_box(box)) << "the box did not take the keys";
    expect_candidates_at_caret(box, "creation");
    // Romaji, Space to convert, Enter to commit.
    desktop.type("yamada");
    std::this_thread::sleep_for(300ms);
    desktop.key("space");
    std::this_thread::sleep_for(300ms);
    desktop.key("Return");
    ASSERT_TRUE(wait_until_settled(box));

    // ゔ has no place in code page 932: one message, however the input method goes on, and
    // the game lives on with the name typed before it.
    desktop.type("vu");
    std::this_thread::sleep_for(300ms);
    desktop.key("Return");
    ASSERT_TRUE(wait_until([&] { return windows() == 2; }, 10s)) << "no message came\n"
                                                                 << game->output();
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(windows(), 2u) << "the message boxes piled up";
    ASSERT_TRUE(game->running()) << game->output();
    desktop.key("Return");
    ASSERT_TRUE(wait_until([&] { return windows() == 1; }, 10s)) << "the message stayed";
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(windows(), 1u) << "another message came";
    ASSERT_TRUE(game->running()) << game->output();

    // OK while a word is still being composed: the name saved is the one committed.
    desktop.type("kawa");
    std::this_thread::sleep_for(400ms);
    game->click_board(board_rect(form.l_btn8).center());
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(program.save()); }, 20s))
        << game->output();
    std::this_thread::sleep_for(300ms);
    const auto saved = read_whole_save(program.save());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->adventurer().name, "山田");
}

TEST_F(InputMethod, TheCandidateWindowOpensAtTheCaretAtTwiceTheSize) {
    start({"--scale", "2"});
    ASSERT_EQ(game->scale(), 2);
    pass_title();
    const QRect box = board_rect(form.name_l);
    ASSERT_TRUE(wait_for_box(box)) << "the creation panel did not show";
    ASSERT_TRUE(click_into_box(box)) << "the box did not take the keys";
    expect_candidates_at_caret(box, "creation");
}

TEST_F(InputMethod, InThePetHouseTheCandidateWindowOpensAtTheCaret) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QRect box = open_pet_house({"--scale", std::to_string(scale)});
        ASSERT_FALSE(box.isEmpty()) << "the naming box did not show\n" << game->output();
        ASSERT_EQ(game->scale(), scale);
        ASSERT_TRUE(click_into_box(box)) << "the box did not take the keys";
        expect_candidates_at_caret(box, "pet house");
        // A name typed in kana through the input method reaches the save.
        desktop.type("mike");
        std::this_thread::sleep_for(300ms);
        desktop.key("Return");
        ASSERT_TRUE(wait_until_settled(box));
        game->click_board(board_rect(form.l_btn60).center());
        ASSERT_TRUE(wait_until([&] { return windows() == 2; }, 10s)) << "no question was asked";
        std::this_thread::sleep_for(300ms);
        desktop.key("Tab");
        desktop.key("space");
        EXPECT_TRUE(wait_until(
            [&] {
                auto saved = read_whole_save(program.save());
                return saved && saved->pet().name == "みけ";
            },
            10s))
            << "the pet's name did not reach the save";
        game->signal(SIGTERM);
        game->wait_exit(20s);
        game.reset();
        std::filesystem::remove(program.save());
    }
}

}  // namespace
}  // namespace quill::desktop
