#include "generators/catalogue.h"

#include "generators/pattern_fibonacci.h"

namespace aptiquiz {

namespace {

// A nullptr generator is a family not built yet: the command line reports it
// as not available and the quiz draws nothing for it.
constexpr CatalogueEntry kCatalogue[] = {
    {1, "Pattern_Fibonacci", "Pattern", Pattern_Fibonacci},
    {2, "Pattern_Fibonacci1", "Pattern", Pattern_Fibonacci1},
    {3, "Pattern_Fibonacci2", "Pattern", Pattern_Fibonacci2},
    {4, "Pattern_Fibonacci3", "Pattern", Pattern_Fibonacci3},
    {5, "Pattern_Fibonacci4", "Pattern", Pattern_Fibonacci4},
    {6, "Pattern_Fibonacci5", "Pattern", Pattern_Fibonacci5},
    {7, "Pattern_Fibonacci6", "Pattern", Pattern_Fibonacci6},
    {8, "Pattern_Fibonacci7", "Pattern", Pattern_Fibonacci7},
    {9, "Pattern_Fibonacci8", "Pattern", Pattern_Fibonacci8},
    {10, "Pattern_Fibonacci9", "Pattern", Pattern_Fibonacci9},
    {11, "Pattern_Fibonacci10", "Pattern", Pattern_Fibonacci10},
    {12, "Pattern_Fibonacci11", "Pattern", Pattern_Fibonacci11},
    {13, "Pattern_RootSqure1", "Pattern", nullptr},
    {14, "Pattern_RootSqure", "Pattern", nullptr},
    {15, "Pattern_Prime", "Pattern", nullptr},
    {16, "Pattern_OddEven", "Pattern", nullptr},
    {17, "Pattern_PerfectNumber", "Pattern", nullptr},
    {18, "Pattern_ABC", "Pattern", nullptr},
    {19, "Pattern_ABC_Value", "Pattern", nullptr},
    {20, "Pattern_LCM", "Pattern", nullptr},
    {21, "Pattern_GCM", "Pattern", nullptr},
    {22, "Father_son_problem", "Age", nullptr},
    {23, "Father_son_problem_future", "Age", nullptr},
    {24, "Father_son_problem_Both_beforefuture", "Age", nullptr},
    {25, "Father_son_problem_Sum", "Age", nullptr},
    {26, "Father_son_problem_Sum_future", "Age", nullptr},
    {27, "Father_son_problem_Sum_future_1", "Age", nullptr},
    {28, "Father_son_problem_Sum_1", "Age", nullptr},
    {29, "Father_son_problem_Deduct", "Age", nullptr},
    {30, "Father_son_problem_Ratio_bothafterbefore", "Age", nullptr},
    {31, "Father_son_problem_Ratio_ago", "Age", nullptr},
    {32, "Father_son_problem_Ratio_after", "Age", nullptr},
    {33, "Father_son_problem_Ratio_Sum", "Age", nullptr},
    {34, "Father_son_problem_Ratio_Deduct", "Age", nullptr},
    {35, "Father_son_problem_Ratio_Product", "Age", nullptr},
    {36, "Percentage_multiple", "Percentage", nullptr},
    {37, "Percentage_multiple_2", "Percentage", nullptr},
    {38, "Percentage_multiple_3", "Percentage", nullptr},
    {39, "Percentage_ratio", "Percentage", nullptr},
    {40, "Percentage_fail", "Percentage", nullptr},
    {41, "Percentage_13", "Percentage", nullptr},
    {42, "Percentage_14", "Percentage", nullptr},
    {43, "Percentage_22", "Percentage", nullptr},
    {44, "Percentage_27", "Percentage", nullptr},
    {45, "Percentage_28", "Percentage", nullptr},
    {46, "Percentage_31", "Percentage", nullptr},
    {47, "Percentage_32", "Train", nullptr},
    {48, "Same_Direction", "Train", nullptr},
    {49, "Opposite_Direction", "Train", nullptr},
    {50, "Direction_time", "Train", nullptr},
    {51, "Long_train", "Train", nullptr},
    {52, "Time_train", "Train", nullptr},
    {53, "Per_second", "Train", nullptr},
    {54, "Speed_train", "Train", nullptr},
    {55, "Length_train", "Train", nullptr},
    {56, "Length_train1", "Train", nullptr},
    {57, "Length_train2", "Train", nullptr},
    {58, "boat_stream1", "Boat and Stream", nullptr},
    {59, "boat_stream2", "Boat and Stream", nullptr},
    {60, "boat_stream3", "Boat and Stream", nullptr},
    {61, "boat_stream4", "Boat and Stream", nullptr},
    {62, "boat_stream5", "Boat and Stream", nullptr},
    {63, "boat_stream6", "Boat and Stream", nullptr},
    {64, "boat_stream7", "Boat and Stream", nullptr},
    {65, "boat_stream8", "Boat and Stream", nullptr},
    {66, "boat_stream9", "Boat and Stream", nullptr},
    {67, "boat_stream10", "Boat and Stream", nullptr},
    {68, "pipes_cistern1", "Pipes and Cistern", nullptr},
    {69, "pipes_cistern2", "Pipes and Cistern", nullptr},
    {70, "pipes_cistern3", "Pipes and Cistern", nullptr},
    {71, "pipes_cistern4", "Pipes and Cistern", nullptr},
    {72, "pipes_cistern5", "Pipes and Cistern", nullptr},
    {73, "pipes_cistern6", "Pipes and Cistern", nullptr},
    {74, "pipes_cistern7", "Pipes and Cistern", nullptr},
    {75, "pipes_cistern8", "Pipes and Cistern", nullptr},
    {76, "unitary_number_1", "Unitary Methods", nullptr},
    {77, "unitary_number_2", "Unitary Methods", nullptr},
    {78, "unitary_number_3", "Unitary Methods", nullptr},
    {79, "unitary_number_4", "Unitary Methods", nullptr},
    {80, "unitary_number_5", "Unitary Methods", nullptr},
    {81, "unitary_number_6", "Unitary Methods", nullptr},
    {82, "unitary_number_7", "Unitary Methods", nullptr},
    {83, "Work_Time_1", "Work and Time", nullptr},
    {84, "Work_Time_2", "Work and Time", nullptr},
    {85, "Work_Time_3", "Work and Time", nullptr},
    {86, "Work_Time_4", "Work and Time", nullptr},
    {87, "Work_Time_5", "Work and Time", nullptr},
    {88, "Work_Time_6", "Work and Time", nullptr},
    {89, "Work_Time_7", "Work and Time", nullptr},
    {90, "Work_Time_8", "Work and Time", nullptr},
    {91, "ratio_1", "Ratio", nullptr},
    {92, "ratio_2", "Ratio", nullptr},
    {93, "ratio_3", "Ratio", nullptr},
    {94, "ratio_4", "Ratio", nullptr},
};

constexpr Category kCategories[] = {
    {"Pattern", 1, 22, 0},
    {"Age", 22, 36, 1},
    {"Percentage", 36, 47, 2},
    {"Train", 47, 58, 3},
    {"Boat and Stream", 58, 68, 4},
    {"Pipes and Cistern", 68, 76, 5},
    {"Unitary Methods", 76, 83, 6},
    {"Work and Time", 83, 91, 7},
    {"Ratio", 91, 95, 8},
};

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return kCatalogue; }

const CatalogueEntry* FindGenerator(int32_t number) {
    if (number < kFirstGenerator || number > kLastGenerator) return nullptr;
    return &kCatalogue[number - kFirstGenerator];
}

std::span<const Category> Categories() { return kCategories; }

const Category* FindCategory(std::string_view name) {
    for (const Category& category : kCategories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}

}  // namespace aptiquiz
