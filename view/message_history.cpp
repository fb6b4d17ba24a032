#include "view/message_history.h"

#include "view/contrast.h"
#include "view/message_log.h"

namespace quill {
namespace {

// A log colour as the history's dark ground shows it: as the log has it when it reads
// there, else mixed toward white until it does.
platform::Color readable(platform::Color c, platform::Color ground) {
    for (int step = 0; step < 10 && Contrast(c, ground) < 4.5; ++step) {
        c = platform::Color{static_cast<uint8_t>(c.r + (255 - c.r) / 4),
                            static_cast<uint8_t>(c.g + (255 - c.g) / 4),
                            static_cast<uint8_t>(c.b + (255 - c.b) / 4)};
    }
    return c;
}

}  // namespace

void OpenHistory(Game& g) {
    Form& f = g.form;
    platform::ListBox& list = f.history_list;
    list.items.clear();
    list.item_colors.clear();
    platform::Color colour = platform::colors::kWhite;
    for (const LogEntry& e : g.log_history) {
        colour = LogTextColour(e.kind, 0, colour);
        list.items.push_back(e.text);
        list.item_colors.push_back(readable(colour, list.color));
    }
    if (list.items.empty()) {
        list.items.push_back("まだありません");
        list.item_colors.push_back(platform::colors::kWhite);
    }
    list.item_index = static_cast<int>(list.items.size()) - 1;
    list.keep_view = false;
    f.history_box.left = f.history_box.top = 0;
    f.history_box.visible = true;
}

void CloseHistory(Game& g) {
    g.form.history_box.visible = false;
}

bool HistoryOpen(const Game& g) {
    return g.form.history_box.visible;
}

}  // namespace quill
