/*
 * Lists the question generators by number and groups them into categories, and answers lookups on
 * both tables. A generator is found by its position in the first table, so the rows must run in
 * number order with no gap or repeat. Categories hold number ranges instead of lists of rows, so
 * the two tables must be changed together. Both are constants, so the spans and pointers handed
 * out stay valid while the program runs, and nothing has to be set up before a lookup. The chart
 * test also relies on the order of the categories.
 */
#include "generators/catalogue.h"

#include "generators/age_brothers.h"
#include "generators/age_multiples.h"
#include "generators/age_ratios.h"
#include "generators/age_sums.h"
#include "generators/averages.h"
#include "generators/boats.h"
#include "generators/bridged_generators.h"
#include "generators/data_interpretation.h"
#include "generators/interest.h"
#include "generators/mixtures.h"
#include "generators/pattern_fibonacci.h"
#include "generators/pattern_other.h"
#include "generators/percentage_one.h"
#include "generators/percentage_two.h"
#include "generators/pipes.h"
#include "generators/profit_loss.h"
#include "generators/ratio.h"
#include "generators/simplification.h"
#include "generators/trains.h"
#include "generators/unitary.h"
#include "generators/work_time.h"

namespace aptiquiz {

namespace {

// The browser's game module has no generator of its own: its first visit
// leaves them out, and it runs them in a module of their own, loaded after
// the first screen, through a bridge (bridged_generators.h). That module
// builds this table with the generators themselves.
#if defined(__EMSCRIPTEN__) && !defined(APTIQUIZ_GENERATOR_MODULE)
#define GEN(generator) BridgedGenerator
#else
// The rows name the real functions in every build. In the browser's game module the other
// definition drops that name during preprocessing, so the table refers to none of them and needs
// none linked in. Numbers, names and categories are the same either way, so lookups work alike;
// only the function in the row differs. There a caller must run the row by its number, because
// BridgedGenerator called directly just gives the question up.
#define GEN(generator) generator
#endif

// A nullptr generator is a family not built yet: the command line reports it
// as not available and the quiz draws nothing for it.
constexpr CatalogueEntry kCatalogue[] = {
    {1, "Pattern_Fibonacci", "Pattern", GEN(Pattern_Fibonacci)},
    {2, "Pattern_Fibonacci1", "Pattern", GEN(Pattern_Fibonacci1)},
    {3, "Pattern_Fibonacci2", "Pattern", GEN(Pattern_Fibonacci2)},
    {4, "Pattern_Fibonacci3", "Pattern", GEN(Pattern_Fibonacci3)},
    {5, "Pattern_Fibonacci4", "Pattern", GEN(Pattern_Fibonacci4)},
    {6, "Pattern_Fibonacci5", "Pattern", GEN(Pattern_Fibonacci5)},
    {7, "Pattern_Fibonacci6", "Pattern", GEN(Pattern_Fibonacci6)},
    {8, "Pattern_Fibonacci7", "Pattern", GEN(Pattern_Fibonacci7)},
    {9, "Pattern_Fibonacci8", "Pattern", GEN(Pattern_Fibonacci8)},
    {10, "Pattern_Fibonacci9", "Pattern", GEN(Pattern_Fibonacci9)},
    {11, "Pattern_Fibonacci10", "Pattern", GEN(Pattern_Fibonacci10)},
    {12, "Pattern_Fibonacci11", "Pattern", GEN(Pattern_Fibonacci11)},
    {13, "Pattern_RootSqure1", "Pattern", GEN(SquaresPlusConstant)},
    {14, "Pattern_RootSqure", "Pattern", GEN(ScaledSquares)},
    {15, "Pattern_Prime", "Pattern", GEN(Pattern_Prime)},
    {16, "Pattern_OddEven", "Pattern", GEN(Pattern_OddEven)},
    {17, "Pattern_PerfectNumber", "Pattern", GEN(LeapYears)},
    {18, "Pattern_ABC", "Pattern", GEN(Pattern_ABC)},
    {19, "Pattern_ABC_Value", "Pattern", GEN(Pattern_ABC_Value)},
    {20, "Pattern_LCM", "Pattern", GEN(Pattern_LCM)},
    {21, "Pattern_GCM", "Pattern", GEN(GcdAndLcmPairs)},
    {22, "Father_son_problem", "Age", GEN(FatherSonMultiplesAgoAndNow)},
    {23, "Father_son_problem_future", "Age", GEN(FatherSonMultiplesNowAndAhead)},
    {24, "Father_son_problem_Both_beforefuture", "Age", GEN(FatherSonMultiplesAgoAndAhead)},
    {25, "Father_son_problem_Sum", "Age", GEN(MotherDaughterSumNowMultipleAgo)},
    {26, "Father_son_problem_Sum_future", "Age", GEN(MotherDaughterSumNowMultipleAhead)},
    {27, "Father_son_problem_Sum_future_1", "Age", GEN(FatherSonMultipleNowSumAhead)},
    {28, "Father_son_problem_Sum_1", "Age", GEN(FatherSonSumAgoMultipleNow)},
    {29, "Father_son_problem_Deduct", "Age", GEN(AgeDifferenceWithMultiple)},
    {30, "Father_son_problem_Ratio_bothafterbefore", "Age", GEN(RatiosAgoAndAhead)},
    {31, "Father_son_problem_Ratio_ago", "Age", GEN(RatiosAgoAndNow)},
    {32, "Father_son_problem_Ratio_after", "Age", GEN(RatiosAheadAndNow)},
    {33, "Father_son_problem_Ratio_Sum", "Age", GEN(BrothersRatioAndSum)},
    {34, "Father_son_problem_Ratio_Deduct", "Age", GEN(BrothersRatioAndDifference)},
    {35, "Father_son_problem_Ratio_Product", "Age", GEN(BrothersRatioAndProduct)},
    {36, "Percentage_multiple", "Percentage", GEN(Percentage_multiple)},
    {37, "Percentage_multiple_2", "Percentage", GEN(Percentage_multiple_2)},
    {38, "Percentage_multiple_3", "Percentage", GEN(Percentage_multiple_3)},
    {39, "Percentage_ratio", "Percentage", GEN(Percentage_ratio)},
    {40, "Percentage_fail", "Percentage", GEN(Percentage_fail)},
    {41, "Percentage_13", "Percentage", GEN(Percentage_13)},
    {42, "Percentage_14", "Percentage", GEN(Percentage_14)},
    {43, "Percentage_22", "Percentage", GEN(Percentage_22)},
    {44, "Percentage_27", "Percentage", GEN(Percentage_27)},
    {45, "Percentage_28", "Percentage", GEN(Percentage_28)},
    {46, "Percentage_31", "Percentage", GEN(Percentage_31)},
    {47, "Percentage_32", "Train", GEN(Percentage_32)},
    {48, "Same_Direction", "Train", GEN(Same_Direction)},
    {49, "Opposite_Direction", "Train", GEN(Opposite_Direction)},
    {50, "Direction_time", "Train", GEN(Direction_time)},
    {51, "Long_train", "Train", GEN(Long_train)},
    {52, "Time_train", "Train", GEN(Time_train)},
    {53, "Per_second", "Train", GEN(Per_second)},
    {54, "Speed_train", "Train", GEN(Speed_train)},
    {55, "Length_train", "Train", GEN(Length_train)},
    {56, "Length_train1", "Train", GEN(Length_train1)},
    {57, "Length_train2", "Train", GEN(Length_train2)},
    {58, "boat_stream1", "Boat and Stream", GEN(boat_stream1)},
    {59, "boat_stream2", "Boat and Stream", GEN(boat_stream2)},
    {60, "boat_stream3", "Boat and Stream", GEN(boat_stream3)},
    {61, "boat_stream4", "Boat and Stream", GEN(boat_stream4)},
    {62, "boat_stream5", "Boat and Stream", GEN(boat_stream5)},
    {63, "boat_stream6", "Boat and Stream", GEN(boat_stream6)},
    {64, "boat_stream7", "Boat and Stream", GEN(boat_stream7)},
    {65, "boat_stream8", "Boat and Stream", GEN(boat_stream8)},
    {66, "boat_stream9", "Boat and Stream", GEN(boat_stream9)},
    {67, "boat_stream10", "Boat and Stream", GEN(boat_stream10)},
    {68, "pipes_cistern1", "Pipes and Cistern", GEN(pipes_cistern1)},
    {69, "pipes_cistern2", "Pipes and Cistern", GEN(pipes_cistern2)},
    {70, "pipes_cistern3", "Pipes and Cistern", GEN(pipes_cistern3)},
    {71, "pipes_cistern4", "Pipes and Cistern", GEN(pipes_cistern4)},
    {72, "pipes_cistern5", "Pipes and Cistern", GEN(pipes_cistern5)},
    {73, "pipes_cistern6", "Pipes and Cistern", GEN(pipes_cistern6)},
    {74, "pipes_cistern7", "Pipes and Cistern", GEN(pipes_cistern7)},
    {75, "pipes_cistern8", "Pipes and Cistern", GEN(pipes_cistern8)},
    {76, "unitary_number_1", "Unitary Methods", GEN(unitary_number_1)},
    {77, "unitary_number_2", "Unitary Methods", GEN(unitary_number_2)},
    {78, "unitary_number_3", "Unitary Methods", GEN(unitary_number_3)},
    {79, "unitary_number_4", "Unitary Methods", GEN(unitary_number_4)},
    {80, "unitary_number_5", "Unitary Methods", GEN(unitary_number_5)},
    {81, "unitary_number_6", "Unitary Methods", GEN(unitary_number_6)},
    {82, "unitary_number_7", "Unitary Methods", GEN(unitary_number_7)},
    {83, "Work_Time_1", "Work and Time", GEN(Work_Time_1)},
    {84, "Work_Time_2", "Work and Time", GEN(Work_Time_2)},
    {85, "Work_Time_3", "Work and Time", GEN(Work_Time_3)},
    {86, "Work_Time_4", "Work and Time", GEN(Work_Time_4)},
    {87, "Work_Time_5", "Work and Time", GEN(Work_Time_5)},
    {88, "Work_Time_6", "Work and Time", GEN(Work_Time_6)},
    {89, "Work_Time_7", "Work and Time", GEN(Work_Time_7)},
    {90, "Work_Time_8", "Work and Time", GEN(Work_Time_8)},
    {91, "ratio_1", "Ratio", GEN(ratio_1)},
    {92, "ratio_2", "Ratio", GEN(ratio_2)},
    {93, "ratio_3", "Ratio", GEN(ratio_3)},
    {94, "ratio_4", "Ratio", GEN(ratio_4)},
    // The newer families, eight generators each.
    {95, "interest_1", "Interest", GEN(SimpleInterestOnSum)},
    {96, "interest_2", "Interest", GEN(SumFromSimpleInterest)},
    {97, "interest_3", "Interest", GEN(RateFromSimpleAmount)},
    {98, "interest_4", "Interest", GEN(TimeFromSimpleInterest)},
    {99, "interest_5", "Interest", GEN(CompoundInterestYearly)},
    {100, "interest_6", "Interest", GEN(CompoundInterestHalfYearly)},
    {101, "interest_7", "Interest", GEN(CompoundSimpleDifference)},
    {102, "interest_8", "Interest", GEN(SumThatDoublesOrTrebles)},
    {103, "profit_loss_1", "Profit and Loss", GEN(SellingPriceFromCost)},
    {104, "profit_loss_2", "Profit and Loss", GEN(CostFromSellingPrice)},
    {105, "profit_loss_3", "Profit and Loss", GEN(ProfitPerCentFromPrices)},
    {106, "profit_loss_4", "Profit and Loss", GEN(MarkupAndDiscount)},
    {107, "profit_loss_5", "Profit and Loss", GEN(SuccessiveDiscounts)},
    {108, "profit_loss_6", "Profit and Loss", GEN(FalseWeight)},
    {109, "profit_loss_7", "Profit and Loss", GEN(TwoArticlesAtOnePrice)},
    {110, "profit_loss_8", "Profit and Loss", GEN(CostOfSomeIsSaleOfOthers)},
    {111, "average_1", "Averages", GEN(average_1)},
    {112, "average_2", "Averages", GEN(average_2)},
    {113, "average_3", "Averages", GEN(average_3)},
    {114, "average_4", "Averages", GEN(average_4)},
    {115, "average_5", "Averages", GEN(average_5)},
    {116, "average_6", "Averages", GEN(average_6)},
    {117, "average_7", "Averages", GEN(average_7)},
    {118, "average_8", "Averages", GEN(average_8)},
    {119, "mixture_1", "Mixtures", GEN(mixture_1)},
    {120, "mixture_2", "Mixtures", GEN(mixture_2)},
    {121, "mixture_3", "Mixtures", GEN(mixture_3)},
    {122, "mixture_4", "Mixtures", GEN(mixture_4)},
    {123, "mixture_5", "Mixtures", GEN(mixture_5)},
    {124, "mixture_6", "Mixtures", GEN(mixture_6)},
    {125, "mixture_7", "Mixtures", GEN(mixture_7)},
    {126, "mixture_8", "Mixtures", GEN(mixture_8)},
    {127, "simplification_1", "Simplification", GEN(simplification_1)},
    {128, "simplification_2", "Simplification", GEN(simplification_2)},
    {129, "simplification_3", "Simplification", GEN(simplification_3)},
    {130, "simplification_4", "Simplification", GEN(simplification_4)},
    {131, "simplification_5", "Simplification", GEN(simplification_5)},
    {132, "simplification_6", "Simplification", GEN(simplification_6)},
    {133, "simplification_7", "Simplification", GEN(simplification_7)},
    {134, "simplification_8", "Simplification", GEN(simplification_8)},
    {135, "data_interpretation_1", "Data Interpretation", GEN(data_interpretation_1)},
    {136, "data_interpretation_2", "Data Interpretation", GEN(data_interpretation_2)},
    {137, "data_interpretation_3", "Data Interpretation", GEN(data_interpretation_3)},
    {138, "data_interpretation_4", "Data Interpretation", GEN(data_interpretation_4)},
    {139, "data_interpretation_5", "Data Interpretation", GEN(data_interpretation_5)},
    {140, "data_interpretation_6", "Data Interpretation", GEN(data_interpretation_6)},
    {141, "data_interpretation_7", "Data Interpretation", GEN(data_interpretation_7)},
    {142, "data_interpretation_8", "Data Interpretation", GEN(data_interpretation_8)},
};

// The nine first, then the newer six. "unlock9" and "unlock10" belong to
// the two lock entries after Ratio's that no category writes, so the newer
// categories open with "unlock11" to "unlock16".
constexpr Category kCategories[] = {
    {"Pattern", 1, 22, 0, "Pattern", "Number patterns"},
    {"Age", 22, 36, 1, "Age", "Ages"},
    {"Percentage", 36, 47, 2, "Percentage", "Percentages"},
    {"Train", 47, 58, 3, "Train", "Trains"},
    {"Boat and Stream", 58, 68, 4, "Boat and Stream", "Boats and streams"},
    {"Pipes and Cistern", 68, 76, 5, "Pipes and Cistern", "Pipes and cisterns"},
    {"Unitary Methods", 76, 83, 6, "Unitary Methods", "Unitary method"},
    {"Work and Time", 83, 91, 7, "Work and Time", "Work and time"},
    {"Ratio", 91, 95, 8, "Ratio", "Ratio"},
    {"Interest", 95, 103, 11, "Interest"},
    {"Profit and Loss", 103, 111, 12, "Profit and loss"},
    {"Averages", 111, 119, 13, "Averages"},
    {"Mixtures", 119, 127, 14, "Mixtures"},
    {"Simplification", 127, 135, 15, "Simplification"},
    // Last: DrawsChartFirst knows the chart generators by its range.
    {"Data Interpretation", 135, 143, 16, "Data interpretation"},
};

}  // namespace

// The span takes its length from the array, so a new row shows up here at once. FindGenerator goes
// by kLastGenerator instead, so that constant must move with the last row, now 142. A row's name
// is a label and need not match its function: row 13, Pattern_RootSqure1, runs
// SquaresPlusConstant.
std::span<const CatalogueEntry> Catalogue() {
    return kCatalogue;
}

// Finds a row by arithmetic instead of a search. A null result means the number is outside the
// catalogue. A row that is found can still carry a null generator if its family is not built, so a
// caller that means to run it has to test for that separately.
const CatalogueEntry* FindGenerator(int32_t number) {
    // Both ends are tested before the subtraction below, so zero, negative and too large numbers
    // never become an index. Both limits are themselves valid numbers, unlike the upper end of a
    // category's range.
    if (number < kFirstGenerator || number > kLastGenerator) return nullptr;
    // Holds only while row i carries the number kFirstGenerator + i. Counting from 1, number 111
    // is at index 110, the row of average_1. A row left out or inserted without renumbering would
    // make every later number find its neighbour.
    return &kCatalogue[number - kFirstGenerator];
}

// Each range includes its min and leaves out its max: Age, 22 to 36, covers generators 22 to 35.
// Each category starts where the one before it ends, from 1 up to 143, so every number in the
// table belongs to exactly one. A generator added to a middle category therefore moves the bounds
// of all the categories after it, along with the numbers of their rows.
std::span<const Category> Categories() {
    return kCategories;
}

// Turns a category's name into the text to display, so Boat and Stream becomes Boats and streams.
// A name already in display form comes back as that same text, so applying this twice does no
// harm.
std::string_view DisplayNameOf(std::string_view name) {
    const Category* category = FindCategory(name);
    // An unknown name is returned as it came, not as an error. The result then views the caller's
    // own text, so it lasts only as long as that text does.
    if (category == nullptr) return name;
    // The newer categories give no separate display name, so their shown name serves: Profit and
    // Loss is displayed as Profit and loss.
    return category->displayName.empty() ? category->shownName : category->displayName;
}

// Accepts either the name or the shown name, compared exactly, case included. Both Profit and Loss
// and Profit and loss find the same category, but profit and loss finds none. Display names are
// not compared, so Boats and streams is not found.
const Category* FindCategory(std::string_view name) {
    // Taken by reference because the address of the element is returned; a copy made for the loop
    // would be gone by then.
    for (const Category& category : Categories()) {
        // The first match wins, so a new category must not reuse a name or shown name that another
        // one has.
        if (category.name == name || category.shownName == name) return &category;
    }
    return nullptr;
}

// Decides from the number alone, without running or looking at the generator function, so the
// answer is the same where the table holds BridgedGenerator in every row.
bool DrawsChartFirst(int32_t number) {
    // Takes the last category by position, index 14 of the 15 here. A category added after it
    // would silently become the one tested, so new ones belong before it.
    const Category& charts = kCategories[std::size(kCategories) - 1];
    // With the range 135 to 143, generators 135 to 142 give true, while 134 and 143 give false.
    // The lookup also turns down a number outside the catalogue, should the category's range ever
    // reach past the last generator.
    return FindGenerator(number) != nullptr && number >= charts.min && number < charts.max;
}

}  // namespace aptiquiz
