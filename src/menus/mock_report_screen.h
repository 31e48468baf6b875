#pragma once
// The score report "MockReport" of the paper last finished: totals, each
// section against its cut-off, the time per question as a chart with its
// table (the slow ones marked), what the slow ones cost, the player's past
// attempts of the same blueprint, then every question with the answer given,
// the right answer and its worked solution. Its share card carries the
// paper's link, so a friend can take the same paper.
//
// Actions:
//   ShareReport      the share sheet with the card and the link
//   RetakeMock       the same paper again
//   (the way back is BackToMainMenu's)

#include <string>
#include <vector>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"
#include "stage/exam_report.h"

namespace aptiquiz {

// The rows of the report's tables, as they read.
std::vector<std::vector<std::string>> SectionRows(const ExamReport& report);
std::vector<std::vector<std::string>> TimeRows(const ExamReport& report);
std::vector<std::vector<std::string>> PastAttemptRows(const std::vector<AttemptRecord>& attempts,
                                                      const AttemptRecord& current);
// "?mock=quant-sprint&seed=123" after the game's address.
std::string PaperLink(const std::string& base, const Paper& paper);

class MockReportScreen {
public:
    explicit MockReportScreen(ScreenContext& context);
    void Start();
    void Share();
    void Retake();

private:
    Services& services_;
    Session& session_;
    SoundEffects sound_;
    std::string storeLink_;
    Label& title_;
    Label& totals_;
    Label& coins_;
    Table& sections_;
    Chart& timeChart_;
    Table& timeTable_;
    Label& pacing_;
    Table& past_;
    Table& questions_;
    Element& empty_;
};

}  // namespace aptiquiz
