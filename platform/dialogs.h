// Modal messages and yes/no questions. The window shows real message boxes; scripts and
// tests answer them without a screen.
#pragma once

#include <string>

namespace quill::platform {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows a message and returns when the player has acknowledged it.
    virtual void message(const std::string& text) = 0;
    // Asks a question; true for "はい" (yes).
    virtual bool ask_yes_no(const std::string& text) = 0;
    // A word to the player from inside a widget's own handler (a name box refusing a
    // character as it is typed): the window shows it once that handler has returned, never
    // while it runs, and a notice already waiting or shown is not stacked by another.
    // Without a window it is a message at once.
    virtual void notice(const std::string& text) { message(text); }
};

// Without a window: messages go to standard error, every question is answered "no".
class HeadlessDialogs final : public Dialogs {
  public:
    void message(const std::string& text) override;
    bool ask_yes_no(const std::string& text) override;
};

HeadlessDialogs& headless_dialogs();

}  // namespace quill::platform
