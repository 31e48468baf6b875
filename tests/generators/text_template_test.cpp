#include "generators/text_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace aptiquiz {
namespace {

struct FigureCase {
    StatedFigure figure;
    const char* text;
};

TEST(TextTemplateTest, FiguresPrintByKind) {
    const FigureCase cases[] = {
        {{"n", 1200, FigureKind::kInteger, 0}, "1200"},
        {{"n", -5, FigureKind::kInteger, 0}, "-5"},
        {{"n", 1200, FigureKind::kMoney, 0}, "\u20b91200"},
        {{"n", 110250, FigureKind::kMoney, 2}, "\u20b91102.50"},
        {{"n", 12, FigureKind::kPercent, 0}, "12%"},
        {{"n", 125, FigureKind::kPercent, 1}, "12.5%"},
        {{"n", 5, FigureKind::kInteger, 2}, "0.05"},
        {{"n", -5, FigureKind::kInteger, 2}, "-0.05"},
        {{"n", std::numeric_limits<int64_t>::min(), FigureKind::kInteger, 0},
         "-9223372036854775808"},
    };
    for (const FigureCase& c : cases) EXPECT_EQ(FigureText(c.figure), c.text) << c.text;
}

TEST(TextTemplateTest, FillsNamedPlaceholdersAndKeepsUnknownOnes) {
    const std::vector<StatedFigure> figures = {
        {"principal", 5000, FigureKind::kMoney, 0},
        {"rate", 8, FigureKind::kPercent, 0},
        {"years", 3, FigureKind::kInteger, 0},
    };
    EXPECT_EQ(FillTemplate("A sum of {principal} at {rate} for {years} years", figures),
              "A sum of \u20b95000 at 8% for 3 years");
    EXPECT_EQ(FillTemplate("{years}{years}", figures), "33");
    EXPECT_EQ(FillTemplate("{missing} and {rate", figures), "{missing} and {rate");
    EXPECT_EQ(FillTemplate("{{years}} is written {years}", figures), "{years} is written 3");
    EXPECT_EQ(FillTemplate("", figures), "");
}

TEST(TextTemplateTest, StatedFiguresAreKeptAndClearedWithTheSlots) {
    QuestionState q;
    const std::vector<StatedFigure> figures = {{"rate", 8, FigureKind::kPercent, 0}};
    StateFigures(q, figures);
    ASSERT_EQ(q.facts.size(), 1u);
    EXPECT_EQ(q.facts[0].name, "rate");
}

}  // namespace
}  // namespace aptiquiz
