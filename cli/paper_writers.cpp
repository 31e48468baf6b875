/*
 * Turns a planned paper into printable text in two stages. PreparePaper runs the game's own stage
 * code on a headless platform and copies each question into one flat list; the three writers then
 * only read that list, so they print the same questions. ForSection finds a section's share of the
 * list by adding up the question counts before it. Markdown and HTML go through the sections
 * twice, first for the questions and then for the answer key, while JSON keeps each answer inside
 * its question.
 */
#include "paper_writers.h"

#include <nlohmann/json.hpp>

#include "platform/headless/headless.h"
#include "platform/number_text.h"
#include "platform/scheduler.h"
#include "platform/session.h"
#include "stage/stage.h"

namespace aptiquiz::cli {

namespace {

// "20" for 1200 seconds, "7:30" for 450.
std::string Minutes(int32_t seconds) {
    if (seconds % 60 == 0) return IntText(seconds / 60);
    return IntText(seconds / 60) + ":" + PaddedInt(seconds % 60, 2);
}

// Returns unescaped text for both Markdown and HTML, so PaperHtml escapes the whole heading
// itself. A section without a cut-off leaves that phrase out instead of printing a zero.
std::string SectionHeading(const PaperSection& section) {
    return section.name + " (" + IntText(section.questions) + " questions, " +
           Minutes(section.seconds) + " minutes; right " + MarksText(section.marks.right) +
           ", wrong " + MarksText(section.marks.wrong) + ", skipped " +
           MarksText(section.marks.skipped) +
           (section.cutoff ? ", cut-off " + MarksText(*section.cutoff) : std::string()) + ")";
}

// The questions of section `index`, by their place in the paper.
template <typename Each>
void ForSection(const PrintedPaper& printed, size_t index, Each each) {
    // Questions lie in one list, section after section: with sections of 10, 20 and 15, index 1
    // starts at 10 and ends before 30.
    int32_t begin = 0;
    for (size_t s = 0; s < index; ++s) begin += printed.paper.sections[s].questions;
    const int32_t end = begin + printed.paper.sections[index].questions;
    // The second bound stops the walk at the end of the list when fewer questions were prepared
    // than the sections announce.
    for (int32_t i = begin; i < end && i < static_cast<int32_t>(printed.questions.size()); ++i) {
        each(printed.questions[static_cast<size_t>(i)]);
    }
}

// Markdown joins the lines of a paragraph; two trailing spaces keep them.
std::string MarkdownLines(const std::string& text) {
    // The closing trim takes off the break added for a final newline: "a\nb\n" becomes "a  \nb
    // \n" and then "a  \nb", so callers decide what follows the text.
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "  \n";
        } else {
            out += c;
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Reads the input one character at a time, so the & of an entity just written is not escaped
// again. Both quote marks are replaced too, which lets the result stand in a quoted attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The class names must match those written by PaperHtml and HtmlChart. white-space:pre-line is
// what shows the newlines in questions and solutions, since the markup adds no break tags; the
// .key rule starts the answers on a new printed page.
constexpr const char* kPrintCss =
    R"(body{font:16px/1.45 Georgia,serif;margin:2rem auto;max-width:44rem;padding:0 1rem;color:#111}
h1{font-size:1.6rem;margin:0 0 .25rem}h2{font-size:1.2rem;margin:1.5rem 0 .5rem;border-bottom:1px solid #888}
.meta{color:#444;margin:0 0 1rem}ol{padding-left:2rem}li{margin:0 0 .9rem;break-inside:avoid}
.q{white-space:pre-line}.work{white-space:pre-line;color:#333;margin:.25rem 0 0}
.key{break-before:page;page-break-before:always}
.chart{border-collapse:collapse;margin:.4rem 0}.chart caption{text-align:left;font-weight:bold}
.chart th,.chart td{border:1px solid #888;padding:.1rem .6rem;text-align:left}.chart td{text-align:right}
@page{size:A4;margin:18mm 16mm}
@media print{body{margin:0;max-width:none;font-size:11pt}a{color:inherit;text-decoration:none}})";

// Questions in a row that share a chart print it once, with the first of
// them; the others name that question, as the worksheet does.
class ChartOnce {
public:
    // The question's chart as `draw` gives it, a note naming the question
    // it was printed with, or nothing for a question with no chart.
    template <typename Draw>
    std::string Of(const PrintedQuestion& q, Draw draw, const char* before, const char* after) {
        // A question without a chart ends the run: if 4 and 5 share a chart, 6 has none and 7 has
        // that chart again, 7 prints it in full.
        if (q.chart.rows.empty()) {
            number_ = 0;
            return "";
        }
        // number_ stays at the question that printed the chart, so with 4, 5 and 6 on one chart
        // both 5 and 6 point to 4. The test for 0 is needed because last_ still holds the old
        // chart after a question without one.
        if (number_ != 0 && q.chart == last_) {
            return before + std::string("(The chart of question ") + IntText(number_) + ".)" +
                   after;
        }
        number_ = q.number;
        last_ = q.chart;
        return draw(q.chart);
    }

private:
    ChartData last_;
    int32_t number_ = 0;  // the question the last chart was printed with
};

// A question's chart as a Markdown table under its text, as the worksheet
// prints it.
std::string MarkdownChart(const ChartData& chart) {
    // The blank line after the title keeps it a paragraph apart from the table, and `---:` aligns
    // the values to the right.
    std::string out = "\n   " + chart.title + "\n\n   | " + chart.rowHeading + " | " + chart.unit +
                      " |\n   | --- | ---: |\n";
    for (const ChartRow& row : chart.rows) {
        out += "   | " + row.label + " | " + IntText(row.value) + " |\n";
    }
    return out;
}

// Writes the same keys as ToJson does for its chart, so a reader of both exports finds one shape;
// change them together.
nlohmann::json ChartJson(const ChartData& chart) {
    nlohmann::json rows = nlohmann::json::array();
    for (const ChartRow& row : chart.rows)
        rows.push_back({{"label", row.label}, {"value", row.value}});
    return {{"kind", std::string(ChartKindName(chart.kind))},
            {"rowHeading", chart.rowHeading},
            {"rows", rows},
            {"title", chart.title},
            {"unit", chart.unit}};
}

std::string HtmlChart(const ChartData& chart) {
    std::string out = "<table class=\"chart\"><caption>" + Escaped(chart.title) +
                      "</caption>\n<tr><th scope=\"col\">" + Escaped(chart.rowHeading) +
                      "</th><th scope=\"col\">" + Escaped(chart.unit) + "</th></tr>\n";
    for (const ChartRow& row : chart.rows) {
        out += "<tr><th scope=\"row\">" + Escaped(row.label) + "</th><td>" + IntText(row.value) +
               "</td></tr>\n";
    }
    return out + "</table>";
}

}  // namespace

PrintedPaper PreparePaper(const Paper& paper) {
    // The stage is declared last and so destroyed first, while the platform, navigator, scheduler,
    // session and listener it was given still exist. Keep that order when adding another.
    headless::HeadlessPlatform platform;
    headless::RecordingNavigator navigator;
    Services services = platform.services(navigator);
    Scheduler scheduler;
    Session session;
    StageListener listener;
    Stage stage(paper.plan, services, scheduler, session, listener);
    stage.Begin();
    stage.PrepareAll();
    PrintedPaper printed{paper, {}};
    for (int32_t i = 0; i < stage.QuestionCount(); ++i) {
        const StageQuestion& question = stage.At(i);
        // Joins the two solution texts with one newline whether or not the first already ends in
        // one: "a" or "a\n" followed by "b" gives "a\nb". An empty first text adds no blank line.
        std::string solution = question.state.solveText;
        if (!solution.empty() && solution.back() != '\n') solution += "\n";
        solution += question.state.solveText1;
        // The values follow the field order of PrintedQuestion, where text, answer and solution
        // are all strings, so swapping them would still compile. i + 1 gives the 1-based number
        // that the key and the chart notes use.
        printed.questions.push_back({i + 1, question.prepared.generator, question.draws,
                                     QuestionText(question.state), IntText(question.state.answer),
                                     solution, question.state.chart});
    }
    return printed;
}

std::string PaperMarkdown(const PrintedPaper& printed) {
    const Paper& paper = printed.paper;
    std::string out = "# " + paper.name + "\n\nBlueprint `" + paper.blueprintId + "`, seed " +
                      std::to_string(paper.seed) + ": " + IntText(paper.questions) +
                      " questions, " + Minutes(paper.seconds) + " minutes.\n";
    // One ChartOnce serves the whole paper, so a run of questions on one chart is followed across
    // a section boundary too.
    ChartOnce charts;
    for (size_t s = 0; s < paper.sections.size(); ++s) {
        out += "\n## " + SectionHeading(paper.sections[s]) + "\n";
        ForSection(printed, s, [&](const PrintedQuestion& q) {
            out += "\n" + IntText(q.number) + ". " + MarkdownLines(q.text) + "\n" +
                   charts.Of(q, MarkdownChart, "\n   ", "\n");
        });
    }
    // Without the blank line above it, Markdown would read `---` as an underline that turns the
    // last text line into a heading.
    out += "\n---\n\n# Answer key\n";
    for (size_t s = 0; s < paper.sections.size(); ++s) {
        out += "\n## " + paper.sections[s].name + "\n";
        ForSection(printed, s, [&](const PrintedQuestion& q) {
            out += "\n" + IntText(q.number) + ". **" + q.answer + "**  \n" +
                   MarkdownLines(q.solution) + "\n";
        });
    }
    return out;
}

std::string PaperJson(const PrintedPaper& printed) {
    const Paper& paper = printed.paper;
    nlohmann::json sections = nlohmann::json::array();
    for (size_t s = 0; s < paper.sections.size(); ++s) {
        const PaperSection& section = paper.sections[s];
        nlohmann::json questions = nlohmann::json::array();
        ForSection(printed, s, [&](const PrintedQuestion& q) {
            nlohmann::json question = {{"number", q.number}, {"generator", q.generator},
                                       {"draws", q.draws},   {"question", q.text},
                                       {"answer", q.answer}, {"solution", q.solution}};
            if (!q.chart.rows.empty()) question["chart"] = ChartJson(q.chart);
            questions.push_back(std::move(question));
        });
        // Marks are stored as hundredths; dividing by 100.0 rather than 100 keeps the fraction, so
        // 150 is written as 1.5. A lock other than kAtTime is written as on-submit.
        nlohmann::json line = {
            {"name", section.name},
            {"seconds", section.seconds},
            {"marks",
             {{"right", section.marks.right / 100.0},
              {"wrong", section.marks.wrong / 100.0},
              {"skipped", section.marks.skipped / 100.0}}},
            {"locks", section.lock == SectionLock::kAtTime ? "at-time" : "on-submit"},
            {"questions", questions}};
        if (section.cutoff) line["cutoff"] = *section.cutoff / 100.0;
        sections.push_back(line);
    }
    const nlohmann::json document = {
        {"blueprint", paper.blueprintId}, {"name", paper.name},       {"seed", paper.seed},
        {"questions", paper.questions},   {"seconds", paper.seconds}, {"sections", sections}};
    return document.dump(2) + "\n";
}

std::string PaperHtml(const PrintedPaper& printed) {
    const Paper& paper = printed.paper;
    std::string out =
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        Escaped(paper.name) + "</title>\n<style>\n" + kPrintCss +
        "\n</style>\n</head>\n<body>\n<main>\n<h1>" + Escaped(paper.name) +
        "</h1>\n<p class=\"meta\">Blueprint " + Escaped(paper.blueprintId) + ", seed " +
        std::to_string(paper.seed) + ": " + IntText(paper.questions) + " questions, " +
        Minutes(paper.seconds) + " minutes.</p>\n";
    ChartOnce charts;
    for (size_t s = 0; s < paper.sections.size(); ++s) {
        out += "<section>\n<h2>" + Escaped(SectionHeading(paper.sections[s])) + "</h2>\n<ol>\n";
        ForSection(printed, s, [&](const PrintedQuestion& q) {
            // Each list would restart at 1 by itself, so `value` sets the paper-wide number: after
            // a first section of 10, the next one begins at 11.
            out += "<li value=\"" + IntText(q.number) + "\"><div class=\"q\">" + Escaped(q.text) +
                   "</div>" + charts.Of(q, HtmlChart, "<p class=\"q\">", "</p>") + "</li>\n";
        });
        out += "</ol>\n</section>\n";
    }
    out += "<section class=\"key\">\n<h1>Answer key</h1>\n";
    for (size_t s = 0; s < paper.sections.size(); ++s) {
        out += "<h2>" + Escaped(paper.sections[s].name) + "</h2>\n<ol>\n";
        ForSection(printed, s, [&](const PrintedQuestion& q) {
            out += "<li value=\"" + IntText(q.number) + "\"><strong>" + Escaped(q.answer) +
                   "</strong><div class=\"work\">" + Escaped(q.solution) + "</div></li>\n";
        });
        out += "</ol>\n";
    }
    out += "</section>\n</main>\n</body>\n</html>\n";
    return out;
}

}  // namespace aptiquiz::cli
