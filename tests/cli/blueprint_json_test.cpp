// Blueprints as JSON: the built-in ones load, hand the browser the same
// blueprint in their compact form, and a malformed one is refused whole
// with the field at fault named.

#include "blueprint_json.h"

#include <gtest/gtest.h>

#include <string>

#include "command_error.h"
#include "stage/paper.h"

namespace aptiquiz::cli {
namespace {

// Builds a paper from each built-in blueprint and compares its totals with a table, then sends the
// blueprint through its compact form and back and expects the same questions.
TEST(BlueprintJsonTest, TheBuiltInBlueprintsLoadAsTheMenuNamesThem) {
    ASSERT_EQ(BuiltInBlueprintIds(),
              (std::vector<std::string>{"quant-sprint", "aptitude-mock", "speed-20"}));
    // Marks are held in hundredths, so 100 and -25 stand for 1 and -0.25. Seconds cover the whole
    // paper: 2520 is 42 minutes.
    const struct {
        const char* id;
        const char* name;
        int32_t questions;
        int32_t seconds;
        size_t sections;
        MarkScheme marks;
    } cases[] = {
        {"quant-sprint", "Quant sprint", 35, 1200, 1, {100, -25, 0}},
        {"aptitude-mock", "Aptitude mock", 42, 2520, 4, {100, -25, 0}},
        {"speed-20", "Speed 20", 20, 600, 1, {100, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<Blueprint> blueprint = BuiltInBlueprint(c.id);
        // Must stop the test here on a missing blueprint, since the lines below dereference it.
        ASSERT_TRUE(blueprint);
        EXPECT_EQ(blueprint->name, c.name);
        const Paper paper = BuildPaper(*blueprint, 1, AllCategories());
        EXPECT_EQ(paper.questions, c.questions);
        EXPECT_EQ(paper.seconds, c.seconds);
        ASSERT_EQ(paper.sections.size(), c.sections);
        for (const PaperSection& section : paper.sections) {
            EXPECT_EQ(section.marks.right, c.marks.right);
            EXPECT_EQ(section.marks.wrong, c.marks.wrong);
            EXPECT_EQ(section.lock, SectionLock::kOnSubmit);
            // Only the four-section mock sets cutoffs, and it sets one on each section; the
            // single-section papers must have none.
            EXPECT_EQ(section.cutoff.has_value(), c.sections == 4);
        }
        // What the browser gets after parsing the same file itself.
        std::string error;
        // Both papers are built with the same 9, so a difference in the question lists points to
        // something lost in the compact form, not to another draw.
        const auto compact = ParseCompactBlueprint(CompactBlueprint(*blueprint), &error);
        ASSERT_TRUE(compact) << error;
        EXPECT_EQ(BuildPaper(*compact, 9, AllCategories()).plan.fixed,
                  BuildPaper(*blueprint, 9, AllCategories()).plan.fixed);
    }
    const Paper mock = BuildPaper(*BuiltInBlueprint("aptitude-mock"), 1, AllCategories());
    EXPECT_EQ(mock.sections[0].questions, 12);
    EXPECT_EQ(mock.sections[1].seconds, 600);
    EXPECT_EQ(mock.sections[2].name, "Reasoning");
    EXPECT_EQ(mock.sections[2].seconds, 480);
    // Data interpretation last, so the first three keep their place (and
    // their questions) in every paper kept before it came.
    EXPECT_EQ(mock.sections[3].name, "Data interpretation");
    EXPECT_EQ(mock.sections[3].questions, 10);
    EXPECT_EQ(mock.sections[3].seconds, 720);
    // In hundredths like the marks, so 300 equals three right answers at 100 each.
    EXPECT_EQ(mock.sections[3].cutoff, 300);
    // The fixed plan lists generators in section order. The last section has 10 of the 42
    // questions, so the first three fill places 0 to 31 and data interpretation takes 32 to 41.
    for (int32_t i = 32; i < 42; ++i) {
        EXPECT_EQ(FindGenerator(mock.plan.fixed[static_cast<size_t>(i)])->category,
                  "Data Interpretation");
    }
}

// Feeds the parser one broken blueprint after another and expects a CommandError whose text holds
// the path of the field at fault. Paths count from zero, so a bad second section is reported as
// sections[1].
TEST(BlueprintJsonTest, AMalformedBlueprintNamesTheFieldAtFault) {
    // A valid section. It serves as filler where the fault lies elsewhere, and as the accepted
    // case at the end of the test.
    const std::string section =
        R"({"name": "A", "minutes": 5, "mix": [{"categories": ["Age"], "count": 3}],
            "marks": {"right": 1, "wrong": -0.25}})";
    // Wraps section text in a blueprint with a valid id and name, so the fault can only be in the
    // sections. An empty body gives an empty list.
    const auto with = [](const std::string& body) {
        return R"({"id": "x", "name": "X", "sections": [)" + body + "]}";
    };
    // Some rows break two rules, and their expected text then pins which one is reported first:
    // minutes of "5" beside an empty mix must name minutes, and an unknown field beside an empty
    // section list must name that field. Numbers are chosen just off the limit: 0.01 minutes is
    // 0.6 seconds, and a mark of -0.125 is 12.5 hundredths.
    const struct {
        std::string json;
        const char* error;
    } cases[] = {
        {"{", "blueprint: not JSON"},
        {"[]", "(top): must be an object"},
        {R"({"name": "X", "sections": []})", "blueprint: id: missing"},
        {R"({"id": "x", "name": "X", "sections": [], "extra": 1})",
         "blueprint: extra: unknown field"},
        {with(""), "blueprint: sections: must list at least one section"},
        {R"({"id": "X!", "name": "X", "sections": [)" + section + "]}", "blueprint: id: only"},
        {with(R"({"name": "A", "minutes": 5, "mix": [], "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].mix: must list at least one item"},
        {with(R"({"name": "A", "minutes": "5", "mix": [], "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].minutes: must be a number"},
        {with(R"({"name": "A", "minutes": 5, "mix": [{"categories": ["Chess"], "count": 3}],
                  "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].mix[0].categories[0]: unknown category \"Chess\""},
        {with(R"({"name": "A", "minutes": 5, "mix": [{"categories": ["Age"], "count": 2.5}],
                  "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].mix[0].count: must be a whole number"},
        {with(R"({"name": "A", "minutes": 5, "mix": [{"generators": [500], "count": 2}],
                  "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].mix[0].generators[0]: no generator 500"},
        {with(
             R"({"name": "A", "minutes": 5, "mix": [{"count": 2}], "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].mix[0]: needs either"},
        {with(R"({"name": "A", "minutes": 5, "mix": [{"categories": ["Age"], "count": 3}],
                  "marks": {"right": 1, "wrong": -0.125}})"),
         "sections[0].marks.wrong: at most two decimals"},
        {with(R"({"name": "A", "minutes": 5, "mix": [{"categories": ["Age"], "count": 3}],
                  "marks": {"right": 1}})"),
         "sections[0].marks.wrong: missing"},
        {with(section +
              R"(, {"name": "B", "minutes": 5, "mix": [{"categories": ["Age"], "count": 3}],
                  "marks": {"right": 1, "wrong": 0}, "locks": "never"})"),
         "sections[1].locks: must be \"on-submit\" or \"at-time\""},
        {with(R"({"name": "", "minutes": 5, "mix": [{"categories": ["Age"], "count": 3}],
                  "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].name: must be a non-empty line"},
        {with(R"({"name": "A", "minutes": 0.01, "mix": [{"categories": ["Age"], "count": 3}],
                  "marks": {"right": 1, "wrong": 0}})"),
         "sections[0].minutes: must come to whole seconds"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means nothing was thrown. That records a failure and goes on
            // to the remaining rows; an exception of another type is not caught here and fails the
            // test.
            ParseBlueprintJson(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const CommandError& error) {
            // A substring match, so a row may give just the start or the telling part of a
            // message.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
                << error.what() << "\nwanted: " << c.error;
        }
    }
    // The control: the same wrapper around a valid section is accepted, so the refusals above come
    // from the faults and not from the wrapper.
    EXPECT_NO_THROW(ParseBlueprintJson(with(section)));
}

}  // namespace
}  // namespace aptiquiz::cli
