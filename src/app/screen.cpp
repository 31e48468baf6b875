#include "app/screen.h"

namespace aptiquiz {

Screen::Screen(std::string name, std::unique_ptr<Layout> layout, Services& services,
               Session& session, AdRequests& ads)
    : name_(std::move(name)),
      layout_(std::move(layout)),
      scheduler_(std::make_unique<Scheduler>()),
      context_{*layout_, services, *scheduler_, actions_, session, ads} {}

Screen::~Screen() {
    // Sequences and timers end before the controllers they point into.
    scheduler_.reset();
    starters_.clear();
    controllers_.clear();
}

void Screen::Start() {
    std::vector<std::function<void()>> starters;
    starters.swap(starters_);
    for (auto& start : starters) start();
}

}  // namespace aptiquiz
