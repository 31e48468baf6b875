// Each screen's table of fields is the contract between its controllers and
// every layout: the controllers bind nothing the table lacks, and the
// browser's layout has every field the table lists.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/headless/headless_app.h"
#include "app/screen_builders.h"

namespace aptiquiz {
namespace {

std::set<std::string> TableNames(const std::string& screen) {
    std::set<std::string> names;
    for (const FieldRequirement& field : RequiredFields(screen)) names.insert(field.name);
    return names;
}

// "stageIcons[9]" is an entry of the list "stageIcons".
std::string FieldOf(const std::string& bound) {
    return bound.substr(0, bound.find('['));
}

TEST(ScreenContractTest, ControllersBindOnlyTheFieldsTheirTableLists) {
    for (const std::string& screen : ScreenNames()) {
        SCOPED_TRACE(screen);
        headless::HeadlessApp app;
        app.Open(screen);
        const std::set<std::string> table = TableNames(screen);
        ASSERT_FALSE(app.layout().Elements().empty());
        for (const auto& [bound, element] : app.layout().Elements()) {
            EXPECT_TRUE(table.count(FieldOf(bound)) == 1) << bound << " is bound but not listed";
        }
    }
}

// The fields of each <template data-screen="..."> of the page, with how
// many elements carry each name.
std::map<std::string, std::map<std::string, int>> PageFields() {
    std::ifstream page(APTIQUIZ_INDEX_HTML);
    std::stringstream text;
    text << page.rdbuf();
    const std::string html = text.str();
    std::map<std::string, std::map<std::string, int>> screens;
    const std::regex templateRe(R"re(<template data-screen="([^"]+)">([\s\S]*?)</template>)re");
    const std::regex fieldRe(R"re(data-field="([^"]+)")re");
    for (std::sregex_iterator t(html.begin(), html.end(), templateRe), end; t != end; ++t) {
        const std::string body = (*t)[2];
        std::map<std::string, int>& fields = screens[(*t)[1]];
        for (std::sregex_iterator f(body.begin(), body.end(), fieldRe); f != end; ++f) {
            ++fields[(*f)[1]];
        }
    }
    return screens;
}

TEST(ScreenContractTest, TheBrowserLayoutHasEveryFieldOfEveryTable) {
    const std::map<std::string, std::map<std::string, int>> page = PageFields();
    for (const std::string& screen : ScreenNames()) {
        SCOPED_TRACE(screen);
        ASSERT_EQ(page.count(screen), 1u) << "no template for the screen";
        const std::map<std::string, int>& fields = page.at(screen);
        for (const FieldRequirement& field : RequiredFields(screen)) {
            const auto found = fields.find(field.name);
            const int count = found == fields.end() ? 0 : found->second;
            EXPECT_GE(count, field.count) << field.name;
        }
    }
}

}  // namespace
}  // namespace aptiquiz
