#pragma once
// A paper printed: its sections of numbered questions, then the answer key
// with the worked solutions, as Markdown, JSON or one printable HTML page.

#include <string>
#include <vector>

#include "generators/chart_data.h"
#include "stage/paper.h"

namespace aptiquiz::cli {

struct PrintedQuestion {
    int32_t number = 0;  // 1-based through the paper
    int32_t generator = 0;
    std::vector<int32_t> draws;
    std::string text;  // the lines the player sees
    std::string answer;
    std::string solution;  // the worked solution's two texts
    ChartData chart;       // what a data interpretation question reads (no rows: none)
};

struct PrintedPaper {
    Paper paper;
    std::vector<PrintedQuestion> questions;
};

// Prepares every question of the paper as the game does, on a headless
// platform of its own.
PrintedPaper PreparePaper(const Paper& paper);

std::string PaperMarkdown(const PrintedPaper& printed);
std::string PaperJson(const PrintedPaper& printed);
std::string PaperHtml(const PrintedPaper& printed);

}  // namespace aptiquiz::cli
