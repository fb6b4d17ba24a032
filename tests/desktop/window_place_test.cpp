// The window's size and place on the desktop: full screen and back, the sizes the settings
// offer, a remembered size on a smaller screen.
#include <fstream>
#include <thread>

#include "desktop_fixture.h"

namespace quill::desktop {
namespace {

// The whole window, frame and all, lies on the screen (the frame's title bar above the
// inside, where the window is dragged).
void expect_on_screen(const QRect& inside, const QRect& screen) {
    EXPECT_TRUE(screen.contains(inside))
        << inside.x() << "," << inside.y() << " " << inside.width() << "×" << inside.height();
    EXPECT_GT(inside.top(), screen.top()) << "no room for the title bar";
}

class WindowPlace : public DesktopTest {};

TEST_F(WindowPlace, FullScreenTwiceComesBackToTheSameSizeAndPlace) {
    start({"--scale", "1"});
    const QRect before = game->geometry();
    ASSERT_EQ(before.size(), QSize(640, 480));
    expect_on_screen(before, desktop.screen());
    desktop.key("F11");
    ASSERT_TRUE(wait_until([&] { return game->geometry() == desktop.screen(); }, 10s))
        << "full screen: " << game->geometry().width() << "×" << game->geometry().height();
    // The picture fills the screen at the largest whole factor, on black.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(desktop.grab(QRect(0, 0, 1, 1)).pixel(0, 0) & 0xFFFFFF, 0u);
    desktop.key("F11");
    EXPECT_TRUE(wait_until([&] { return game->geometry() == before; }, 10s))
        << "came back at " << game->geometry().x() << "," << game->geometry().y() << " "
        << game->geometry().width() << "×" << game->geometry().height() << ", was at " << before.x()
        << "," << before.y();
}

TEST_F(WindowPlace, TheSettingsTakeOnlySizesThatFitAndKeepTheWindowOnScreen) {
    start({"--scale", "1"});
    desktop.key("F2");
    ASSERT_TRUE(wait_until(
        [&] {
            for (const auto& [w, title] : desktop.windows_of(game->pid()))
                if (title == "設定") return true;
            return false;
        },
        10s));
    std::this_thread::sleep_for(300ms);
    // The size box has the keys: End goes to the largest size it lets the player choose.
    desktop.key("End");
    // On 1920 × 1080 that is ×2 (1280 × 960); ×3 and ×4 would run off the screen.
    EXPECT_TRUE(wait_until([&] { return game->geometry().size() == QSize(1280, 960); }, 10s))
        << game->geometry().width() << "×" << game->geometry().height();
    std::this_thread::sleep_for(300ms);
    expect_on_screen(game->geometry(), desktop.screen());
    desktop.key("Escape");
    std::this_thread::sleep_for(300ms);
    // The size chosen is remembered.
    std::ifstream ini(config.path() / "Quillmoor" / "quillmoor.ini");
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("scale=2"), std::string::npos) << text;
}

class SmallScreen : public DesktopTest {
  protected:
    SmallScreen() : DesktopTest(1024, 768) {}
};

TEST_F(SmallScreen, ARememberedLargeSizeOpensAtOneThatFits) {
    std::filesystem::create_directories(config.path() / "Quillmoor");
    std::ofstream(config.path() / "Quillmoor" / "quillmoor.ini")
        << "[display]\nscale=4\nfullscreen=false\n";
    start();
    EXPECT_EQ(game->geometry().size(), QSize(640, 480));
    expect_on_screen(game->geometry(), desktop.screen());
}

// The close button in the middle of an outing asks once (はい/いいえ) before the outing is
// thrown away; with nothing to lose it closes at once.
TEST_F(WindowPlace, TheCloseButtonAsksOnlyWhenAnOutingWouldBeLost) {
    program.write_island_save(5);
    const auto windows = [&] { return desktop.windows_of(game->pid()).size(); };
    // On the island, just as saved: nothing to lose.
    start({"--scale", "1"});
    pass_title();
    ASSERT_EQ(windows(), 1u);
    desktop.press_close_button(game->window());
    ASSERT_TRUE(game->wait_exit(20s)) << "a close with nothing to lose asked or stayed";
    start({"--scale", "1"});
    pass_title();
    // Out on a walk: the close asks; いいえ keeps the game.
    game->click_board(board_rect(form.map_b1).center());
    std::this_thread::sleep_for(2s);
    desktop.press_close_button(game->window());
    ASSERT_TRUE(wait_until([&] { return windows() == 2; }, 10s)) << "nothing was asked";
    std::this_thread::sleep_for(300ms);
    desktop.key("Return");  // the default answer, いいえ
    ASSERT_TRUE(wait_until([&] { return windows() == 1; }, 10s));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(game->running()) << "いいえ closed the game";
    // Asked again, はい ends the game.
    desktop.press_close_button(game->window());
    ASSERT_TRUE(wait_until([&] { return windows() == 2; }, 10s)) << "nothing was asked again";
    std::this_thread::sleep_for(300ms);
    desktop.key("Tab");
    desktop.key("space");
    EXPECT_TRUE(game->wait_exit(20s)) << "はい did not end the game";
}

// A screen where ×2 fits with its frame but not with a generous guess at the frame: the size
// remembered is the size the window opens at, and the size it comes back to after F11.
class SnugScreen : public DesktopTest {
  protected:
    SnugScreen() : DesktopTest(1600, 1000) {}
};

TEST_F(SnugScreen, ARememberedSizeThatFitsIsTheSizeTheWindowOpensAndComesBackAt) {
    std::filesystem::create_directories(config.path() / "Quillmoor");
    std::ofstream(config.path() / "Quillmoor" / "quillmoor.ini")
        << "[display]\nscale=2\nfullscreen=false\n";
    start();
    EXPECT_TRUE(wait_until([&] { return game->geometry().size() == QSize(1280, 960); }, 10s))
        << game->geometry().width() << "×" << game->geometry().height();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(game->geometry().size(), QSize(1280, 960)) << "the size did not stay";
    expect_on_screen(game->geometry(), desktop.screen());
    desktop.key("F11");
    ASSERT_TRUE(wait_until([&] { return game->geometry() == desktop.screen(); }, 10s));
    desktop.key("F11");
    EXPECT_TRUE(wait_until([&] { return game->geometry().size() == QSize(1280, 960); }, 10s))
        << "came back at " << game->geometry().width() << "×" << game->geometry().height();
    std::this_thread::sleep_for(500ms);
    expect_on_screen(game->geometry(), desktop.screen());
}

}  // namespace
}  // namespace quill::desktop
