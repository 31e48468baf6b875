#include "menus/back_to_quit.h"

#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz {

BackToQuit::BackToQuit(ScreenContext& context)
    : coinsLabel(context.layout.label("CoinText")),
      services_(context.services),
      scheduler_(context.scheduler) {}

void BackToQuit::Start() {
    coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
    scheduler_.EveryFrame([this] { EveryFrame(); });
}

void BackToQuit::EveryFrame() {
    if (services_.input.BackReleasedThisFrame()) {
        if (armed == 2) {
            services_.navigator.Quit();
        } else {
            ++armed;
            // Each press in idle disarms on its own clock.
            scheduler_.Start(Disarm());
            services_.toast.Show("Press again to exit game", 2.0);
        }
    }
    coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
}

Sequence BackToQuit::Disarm() {
    co_await Wait(kArmedSeconds);
    armed = 1;
}

}  // namespace aptiquiz
