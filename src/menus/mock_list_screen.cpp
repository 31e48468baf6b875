/*
 * Turns the session's compact blueprints into a table of mock tests and sends the chosen one to
 * the exam screen. Start tries to show the tiles at once, and a check on each frame tries again
 * until blueprints are there. Tiles and taps both build the paper from the categories open in the
 * store, so a mock without questions is listed with a note but does not open. The choice travels
 * through the session as a blueprint id with no seed.
 */
#include "menus/mock_list_screen.h"

#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "stage/blueprint.h"
#include "stage/draw_source.h"
#include "stage/exam_report.h"
#include "stage/paper.h"

namespace aptiquiz {

namespace {

std::string Counted(int32_t n, const char* one, const char* many) {
    return IntText(n) + " " + (n == 1 ? one : many);
}

// Whole minutes go through Counted for the singular: 60 gives "1 minute" and 1200 gives "20
// minutes". Other lengths leave the number to MinutesText.
std::string Minutes(int32_t seconds) {
    if (seconds % 60 == 0) return Counted(seconds / 60, "minute", "minutes");
    return MinutesText(seconds) + " minutes";
}

}  // namespace

// A blueprint that does not parse gives an empty tile, which ShowTiles leaves out. The paper is
// built with seed 0 just to count its sections, questions and seconds.
std::vector<std::string> MockTile(const std::string& compactBlueprint, const SettingsStore& store) {
    const std::optional<Blueprint> blueprint = ParseCompactBlueprint(compactBlueprint, nullptr);
    if (!blueprint) return {};
    const std::vector<const Category*> open = PaperCategories(store);
    const Paper paper = BuildPaper(*blueprint, 0, open);
    const auto sections = static_cast<int32_t>(paper.sections.size());
    std::string summary = Counted(sections, "section", "sections") + " · " +
                          Counted(paper.questions, "question", "questions") + " · " +
                          Minutes(paper.seconds);
    std::string note;
    // With nothing open the paper's own counts would read as zero, so the summary falls back to
    // the blueprint's sections and questions, without a time. With 25 of 35 questions left, the
    // note reads "Locked categories left out: 25 of 35 questions".
    if (paper.questions == 0) {
        summary = Counted(static_cast<int32_t>(blueprint->sections.size()), "section", "sections") +
                  " · " + Counted(paper.blueprintQuestions, "question", "questions");
        note = "Its categories are still locked: open one to take this mock";
    } else if (paper.questions < paper.blueprintQuestions) {
        note = "Locked categories left out: " + IntText(paper.questions) + " of " +
               IntText(paper.blueprintQuestions) + " questions";
    }
    return {blueprint->id, blueprint->name, summary, note};
}

MockListScreen::MockListScreen(ScreenContext& context)
    : services_(context.services),
      session_(context.session),
      sound_(context.services),
      tiles_(context.layout.table("mockTiles")),
      loading_(context.layout.element("mockLoading")) {
    context.actions.AddWithText("OpenMock", [this](const std::string& id) { OpenMock(id); });
    context.scheduler.EveryFrame([this] {
        if (!shown_) ShowTiles();
    });
}

void MockListScreen::Start() {
    ShowTiles();
}

void MockListScreen::ShowTiles() {
    loading_.SetActive(session_.blueprints.empty());
    if (session_.blueprints.empty()) return;
    // Set once blueprints have arrived, which ends the retry on each frame; blueprints that change
    // later are not picked up by it.
    shown_ = true;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& text : session_.blueprints) {
        std::vector<std::string> tile = MockTile(text, services_.store);
        if (!tile.empty()) rows.push_back(std::move(tile));
    }
    tiles_.SetRows({"Id", "Mock test", "Paper", "Note"}, std::move(rows));
}

// Only an id among the tiles shown can open. Its blueprint is parsed again from the session, since
// the rows hold just display text.
void MockListScreen::OpenMock(const std::string& id) {
    for (const std::vector<std::string>& row : tiles_.Rows()) {
        if (row.empty() || row[0] != id) continue;
        const std::optional<Blueprint> blueprint = [&]() -> std::optional<Blueprint> {
            for (const std::string& text : session_.blueprints) {
                auto parsed = ParseCompactBlueprint(text, nullptr);
                if (parsed && parsed->id == id) return parsed;
            }
            return std::nullopt;
        }();
        if (!blueprint ||
            BuildPaper(*blueprint, 0, PaperCategories(services_.store)).questions == 0) {
            return;
        }
        sound_.ButtonClick();
        session_.nextMock = id;
        // A retake from the report leaves a seed here; clearing it keeps that old seed from being
        // used for this mock.
        session_.nextMockSeed.reset();
        services_.navigator.SwitchScreen(std::string(kExamScreen));
        return;
    }
}

}  // namespace aptiquiz
