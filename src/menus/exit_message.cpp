#include "menus/exit_message.h"

#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz {

ExitMessage::ExitMessage(ScreenContext& context)
    : CoinText(context.layout.label("CoinText")),
      services_(context.services),
      scheduler_(context.scheduler) {}

void ExitMessage::Start() {
    CoinText.SetText(IntText(keys::kPoints.Read(services_.store)));
    scheduler_.EveryFrame([this] { EveryFrame(); });
}

void ExitMessage::EveryFrame() {
    if (services_.input.BackReleasedThisFrame()) {
        if (EscTime == 2) {
            services_.navigator.Quit();
        } else {
            ++EscTime;
            // Each press in idle disarms on its own clock.
            scheduler_.Start(Disarm());
            services_.toast.Show("Press again to exit game", 2.0);
        }
    }
    CoinText.SetText(IntText(keys::kPoints.Read(services_.store)));
}

Sequence ExitMessage::Disarm() {
    co_await Wait(kArmedSeconds);
    EscTime = 1;
}

}  // namespace aptiquiz
