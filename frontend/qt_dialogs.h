// Dialogs as real message boxes over the game's window.
#pragma once

#include <QObject>

#include <string>

#include "platform/dialogs.h"

class QWidget;

namespace quill::frontend {

class QtDialogs final : public platform::Dialogs {
  public:
    void set_parent(QWidget* parent) { parent_ = parent; }
    void message(const std::string& text) override;
    bool ask_yes_no(const std::string& text) override;
    // Queued to the event loop: the handler that gave it returns first (an input method's
    // commit is never interrupted by a box), and while it waits or is shown another is
    // dropped.
    void notice(const std::string& text) override;

  private:
    QWidget* parent_ = nullptr;
    bool notice_pending_ = false;
    QObject queue_;  // the queued notice goes with these dialogs
};

}  // namespace quill::frontend
