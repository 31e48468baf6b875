/*
 * Shows the outcome of the session's last paper as labels, tables and a time chart, and offers to
 * share or retake it. The free functions turn a report into rows of text, and Start places them
 * under their headings, so each row's order must match the headings given there. Start, Share and
 * Retake all read session_.lastPaper afresh and cope with there being none. Retake hands the
 * blueprint id and seed to the exam screen through the session.
 */
#include "menus/mock_report_screen.h"

#include <algorithm>

#include "platform/layout_settings.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "platform/screenshot.h"

namespace aptiquiz {

namespace {

// A question without any verdict reads as skipped, like one passed over. Whatever is neither right
// nor skipped falls to "Wrong", including a verdict added to the enum later.
const char* VerdictWord(AnswerVerdict verdict) {
    switch (verdict) {
        case AnswerVerdict::kRight:
            return "Right";
        case AnswerVerdict::kSkipped:
        case AnswerVerdict::kNone:
            return "Skipped";
        default:
            return "Wrong";
    }
}

std::string TotalsText(const ExamReport& report) {
    return "Marks " + MarksText(report.marks) + " of " + MarksText(report.maxMarks) + " · Right " +
           IntText(report.right) + " · Wrong " + IntText(report.wrong) + " · Skipped " +
           IntText(report.skipped) + " · Accuracy " + IntText(report.accuracy) + "%";
}

std::string PacingText(const ExamReport& report) {
    std::string text = "Median time per question " + MinutesText(report.medianSeconds) +
                       ". Marks lost on wrong answers: " + MarksText(report.marksLostOnWrong) + ".";
    // The pacing lines come ready-made from the report without a full stop, which is added here;
    // an empty list gets a sentence of its own so that the label does not just break off.
    if (report.pacing.empty()) {
        return text + "\nNo question took over twice the median time.";
    }
    for (const std::string& line : report.pacing) text += "\n" + line + ".";
    return text;
}

// Joins two lists by position: outcome.questions has the texts, report.questions the number,
// verdict and marks. Both must be in the same order, and the report's list at least as long,
// because the index is not checked.
std::vector<std::vector<std::string>> QuestionRows(const PaperOutcome& outcome) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < outcome.questions.size(); ++i) {
        const OutcomeQuestion& q = outcome.questions[i];
        const ReportQuestion& line = outcome.report.questions[i];
        rows.push_back({"Q" + IntText(line.number) + " · " + VerdictWord(line.verdict) + " · " +
                            MarksText(line.marks) + " marks",
                        q.question, q.given.empty() ? "(skipped)" : q.given, q.answer, q.solution});
    }
    return rows;
}

}  // namespace

// A section without a cut-off shows "none" in that column, while the result column still follows
// the report's cleared flag.
std::vector<std::vector<std::string>> SectionRows(const ExamReport& report) {
    std::vector<std::vector<std::string>> rows;
    for (const ReportSection& section : report.sections) {
        rows.push_back(
            {section.name, MarksText(section.marks) + " of " + MarksText(section.maxMarks),
             section.cutoff ? MarksText(*section.cutoff) : "none",
             section.cleared ? "Cleared" : "Below the cut-off", IntText(section.accuracy) + "%",
             MinutesText(section.seconds) + " of " + MinutesText(section.allowed)});
    }
    return rows;
}

std::vector<std::vector<std::string>> TimeRows(const ExamReport& report) {
    std::vector<std::vector<std::string>> rows;
    for (const ReportQuestion& q : report.questions) {
        rows.push_back({"Q" + IntText(q.number), MinutesText(q.seconds), VerdictWord(q.verdict),
                        MarksText(q.marks), q.slow ? "Over twice the median" : ""});
    }
    return rows;
}

// Attempts keep the order they are given in and are numbered from 1 within the current blueprint,
// so attempts at other mocks leave no gaps. The current attempt is recognised by its id and has
// nothing in the last column.
std::vector<std::vector<std::string>> PastAttemptRows(const std::vector<AttemptRecord>& attempts,
                                                      const AttemptRecord& current) {
    std::vector<std::vector<std::string>> rows;
    int32_t n = 0;
    for (const AttemptRecord& attempt : attempts) {
        if (attempt.blueprint != current.blueprint) continue;
        ++n;
        std::string sections;
        for (const int32_t marks : attempt.sectionMarks) {
            sections += (sections.empty() ? "" : " / ") + MarksText(marks);
        }
        const bool thisOne = attempt.id == current.id;
        // Counted from the current attempt's side: a current total of 30 against an earlier 25 is
        // a gain of 5 and gets a plus sign. An equal or better earlier total gets no plus.
        const int32_t gain = current.total - attempt.total;
        const std::string against = thisOne ? "" : (gain > 0 ? "+" : "") + MarksText(gain);
        rows.push_back({IntText(n) + (thisOne ? " (this one)" : ""), std::to_string(attempt.seed),
                        MarksText(attempt.total) + " of " + MarksText(attempt.maxMarks), sections,
                        against});
    }
    return rows;
}

// The base must not carry a query of its own, as the "?" is added here. The seed goes along with
// the blueprint id because the id alone would not fix which paper is drawn.
std::string PaperLink(const std::string& base, const Paper& paper) {
    return base + "?mock=" + paper.blueprintId + "&seed=" + std::to_string(paper.seed);
}

MockReportScreen::MockReportScreen(ScreenContext& context)
    : services_(context.services),
      session_(context.session),
      sound_(context.services),
      storeLink_(TextSetting(context.layout, kStoreLinkSetting, kDefaultStoreLink)),
      title_(context.layout.label("reportTitle")),
      totals_(context.layout.label("reportTotals")),
      coins_(context.layout.label("reportCoins")),
      sections_(context.layout.table("reportSections")),
      timeChart_(context.layout.chart("reportTimeChart")),
      timeTable_(context.layout.table("reportTimeTable")),
      pacing_(context.layout.label("reportPacing")),
      past_(context.layout.table("reportPast")),
      questions_(context.layout.table("reportQuestions")),
      empty_(context.layout.element("reportEmpty")) {
    context.actions.Add("ShareReport", [this] { Share(); });
    context.actions.Add("RetakeMock", [this] { Retake(); });
}

void MockReportScreen::Start() {
    const PaperOutcome* outcome = session_.lastPaper.get();
    // Without a finished paper only the empty notice is shown, and the labels, tables and chart
    // are left as the layout has them.
    empty_.SetActive(outcome == nullptr);
    if (outcome == nullptr) return;
    const ExamReport& report = outcome->report;
    title_.SetText(outcome->paper.name + ": " + MarksText(report.marks) + " of " +
                   MarksText(report.maxMarks));
    totals_.SetText(TotalsText(report));
    coins_.SetText("Coins earned: " + IntText(outcome->coins));
    sections_.SetRows({"Section", "Marks", "Cut-off", "Result", "Accuracy", "Time used"},
                      SectionRows(report));
    std::vector<ChartBar> bars;
    // The chart's scale reaches at least 60 seconds, so quick answers do not look long: with a
    // slowest question of 45 seconds the top stays 60, with one of 95 it becomes 95.
    double top = 60.0;
    for (const ReportQuestion& q : report.questions) {
        bars.push_back({IntText(q.number), static_cast<double>(q.seconds)});
        top = std::max(top, static_cast<double>(q.seconds));
    }
    timeChart_.SetBars(std::move(bars), top);
    timeTable_.SetRows({"Question", "Time", "Verdict", "Marks", "Pace"}, TimeRows(report));
    pacing_.SetText(PacingText(report));
    // The current attempt is passed beside the stored list so that its row can be marked and the
    // others measured against it.
    past_.SetRows({"Attempt", "Seed", "Marks", "Sections", "This one against it"},
                  PastAttemptRows(session_.attempts->All(), outcome->attempt));
    questions_.SetRows({"Question", "Asked", "Your answer", "Right answer", "Worked solution"},
                       QuestionRows(*outcome));
}

void MockReportScreen::Share() {
    const PaperOutcome* outcome = session_.lastPaper.get();
    if (outcome == nullptr) return;
    sound_.ButtonClick();
    const std::string link = PaperLink(storeLink_, outcome->paper);
    const std::string card = outcome->paper.name + "\n" + MarksText(outcome->report.marks) +
                             " of " + MarksText(outcome->report.maxMarks) + " marks\n" + link;
    // The capture comes first, since the share sheet is given the file at that same path. The link
    // is both on the card and in the shared text.
    services_.share.CaptureScreenshot(ScreenshotPath(services_.share), card);
    services_.share.Share({"file://" + ScreenshotPath(services_.share), "image/png",
                           "Take the same paper: " + link, "Share Via"});
}

void MockReportScreen::Retake() {
    const PaperOutcome* outcome = session_.lastPaper.get();
    if (outcome == nullptr) return;
    sound_.ButtonClick();
    // Both values are set before the switch. Keeping the seed is what makes this the same paper;
    // opening a mock from the list clears it instead.
    session_.nextMock = outcome->paper.blueprintId;
    session_.nextMockSeed = outcome->paper.seed;
    services_.navigator.SwitchScreen(std::string(kExamScreen));
}

}  // namespace aptiquiz
