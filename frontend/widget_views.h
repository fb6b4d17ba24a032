// Qt widgets that show one widget model each and pass their mouse events to its handlers.
#pragma once

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

#include "platform/widgets.h"

namespace quill::frontend {

// Runs one of the game's handlers for an input. The window runs it once the widget's own
// handling of the event is over, never inside it (a handler may open a message box or a
// question, which must not run inside a click's, a key's or a text box's handler), in the
// order the inputs came, and then shows what changed. An empty handler only shows.
using RunInput = std::function<void(std::function<void()>)>;

// Forwards presses, releases and moves of a widget to the model's handlers.
class MouseRouter {
  public:
    MouseRouter(platform::Widget& model, RunInput run) : model_(model), run_(std::move(run)) {}
    void press(QMouseEvent* e);
    void release(QMouseEvent* e);
    void move(QMouseEvent* e);

  private:
    platform::Widget& model_;
    RunInput run_;
};

// A Qt widget whose presses, releases and moves go to the model's handlers.
template <class Base>
class Routed : public Base {
  public:
    Routed(platform::Widget& model, RunInput run, QWidget* parent)
        : Base(parent), router_(model, std::move(run)) {
        this->setMouseTracking(true);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { router_.press(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { router_.release(e); }
    void mouseMoveEvent(QMouseEvent* e) override { router_.move(e); }

    MouseRouter router_;
};

class PictureView : public Routed<QWidget> {
  public:
    PictureView(platform::Picture& model, RunInput run, QWidget* parent);
    // Asks for a repaint of the parts whose pixels are not what the last sync saw; a
    // picture drawn again just as it was costs one comparison and no painting.
    void sync();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    platform::Picture& model_;
    // A place that acts now is lit while the pointer is over it, with a hand for a pointer.
    bool hovered_ = false;
    bool shown_hot_ = false;
    QImage masked_;
    qint64 masked_key_ = 0;
    // The picture as the last sync saw it (a copy of its own), the picture's cache key then
    // (any access that may write to a QImage gives it a new one) and how it was to be drawn.
    QImage synced_;
    qint64 synced_key_ = 0;
    bool synced_transparent_key_ = false;
    // Parts painted while the picture was not as the last sync saw it (a handler that drew
    // and then waited for a message box): the next sync has them painted again.
    QRegion painted_unsynced_;
};

class LabelView : public Routed<QLabel> {
  public:
    LabelView(platform::Label& model, RunInput run, QWidget* parent);
    void sync();

  private:
    platform::Label& model_;
    QString shown_caption_;
    std::optional<std::pair<uint32_t, uint32_t>> shown_colours_;  // text, background
    std::optional<platform::Font> shown_font_;
};

class PanelView : public Routed<QFrame> {
  public:
    PanelView(platform::Panel& model, RunInput run, QWidget* parent);
    void sync();

  private:
    platform::Panel& model_;
    uint32_t shown_color_ = 0xFFFFFFFF;
};

class ListView : public QListWidget {
  public:
    ListView(platform::ListBox& model, RunInput run, QWidget* parent);
    void sync();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Keys that move the choice (arrows, page keys, Home, End) choose like a click.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Writes a row too wide for the list a little smaller, down to four fifths of the list's
    // size; one still too wide ends in "…". The list never scrolls sideways.
    void fit_rows();
    void keep_view_still(std::optional<int> anchor_y, int scrolled);

    platform::ListBox& model_;
    MouseRouter router_;
    RunInput run_;
    std::vector<std::string> shown_items_;
    std::vector<platform::Color> shown_colors_;
    std::optional<platform::Color> shown_color_;
    std::optional<platform::Font> shown_font_;
    QFont applied_font_;  // the widget's font once the model's was set
};

class ButtonView : public QPushButton {
  public:
    ButtonView(platform::Button& model, RunInput run, QWidget* parent);
    void sync();

  private:
    platform::Button& model_;
    RunInput run_;
    std::string shown_caption_;
    std::optional<platform::Font> shown_font_;
    QFont applied_font_;  // the widget's font once the model's was set
};

class EditView : public QLineEdit {
  public:
    EditView(platform::EditBox& model, RunInput run, QWidget* parent);
    void sync();
    static int caret_after_change(const QString& before, const QString& after, int caret);
    // Drops what the input method is still composing in the box (nothing of it is
    // committed): a click elsewhere acts on the name as it was committed.
    void drop_composition();

  protected:
    void inputMethodEvent(QInputMethodEvent* e) override;

  private:
    bool composing_ = false;
    platform::EditBox& model_;
    RunInput run_;
};

}  // namespace quill::frontend
