/*
 * Builds stage plans, keeps the next one in the session, and finds the section and marks of a
 * question. Section bounds are summed from the sections' question counts at each call, so no
 * stored offsets can go stale. MarksOf relies on SectionOf, which tests each SectionEnd in turn.
 */
#include "stage/stage_plan.h"

#include <memory>
#include <utility>

namespace aptiquiz {

StagePlan CategoryStagePlan() {
    return StagePlan{};
}

StagePlan MixedStagePlan() {
    StagePlan plan;
    plan.drawing = StageDrawing::kMixed;
    return plan;
}

StagePlan FocusStagePlan(std::vector<WeightedGenerator> focus) {
    StagePlan plan;
    plan.drawing = StageDrawing::kFocus;
    plan.focus = std::move(focus);
    return plan;
}

void PlanNextStage(Session& session, StagePlan plan) {
    session.nextStage = std::make_shared<const StagePlan>(std::move(plan));
}

StageDrawing NextStageDrawing(const Session& session) {
    return session.nextStage ? session.nextStage->drawing : StageDrawing::kStoredRange;
}

StagePlan NextStagePlan(const Session& session) {
    // Returns a copy and leaves the session's plan in place, so later calls give it again until
    // another is planned.
    return session.nextStage ? *session.nextStage : CategoryStagePlan();
}

int32_t SectionCount(const StagePlan& plan) {
    return plan.sections.empty() ? 1 : static_cast<int32_t>(plan.sections.size());
}

int32_t SectionBegin(const StagePlan& plan, int32_t section) {
    int32_t begin = 0;
    for (int32_t i = 0; i < section && i < static_cast<int32_t>(plan.sections.size()); ++i) {
        begin += plan.sections[static_cast<size_t>(i)].questions;
    }
    return begin;
}

int32_t SectionEnd(const StagePlan& plan, int32_t section) {
    if (plan.sections.empty()) return plan.questions;
    // `section` must index an existing section here; only SectionBegin's loop is bounded.
    return SectionBegin(plan, section) + plan.sections[static_cast<size_t>(section)].questions;
}

int32_t SectionOf(const StagePlan& plan, int32_t question) {
    for (int32_t section = 0; section < SectionCount(plan); ++section) {
        // With sections of 10 and 5, question 9 gives 0 and question 10 gives 1; 15 or more falls
        // through to the last.
        if (question < SectionEnd(plan, section)) return section;
    }
    return SectionCount(plan) - 1;
}

const MarkScheme& MarksOf(const StagePlan& plan, int32_t question) {
    const auto section = static_cast<size_t>(SectionOf(plan, question));
    if (section < plan.sections.size() && plan.sections[section].marks) {
        return *plan.sections[section].marks;
    }
    // The reference points into `plan`, which must outlive it.
    return plan.marks;
}

}  // namespace aptiquiz
