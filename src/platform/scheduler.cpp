#include "platform/scheduler.h"

#include <vector>

namespace aptiquiz {

namespace {
// Frame times are sums of float-ish steps (1/60 s), and waits are often
// written as floats (0.1f is 0.10000000149 s): a wait of 0.1 s must still end
// on the sixth frame. A microsecond is far below any frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    *alive_ = false;
    for (auto& [handle, task] : tasks_) {
        // A coroutine cannot be destroyed while it is executing; the app
        // defers screen switches to the end of the frame so this never
        // happens in practice.
        if (!task.running) Destroy(task);
    }
}

void Scheduler::Destroy(Task& task) {
    if (task.coroutine) task.coroutine.destroy();
    task.coroutine = {};
}

TaskHandle Scheduler::Add(Task task) {
    const TaskHandle handle = nextHandle_++;
    task.frameStarted = frame_;
    tasks_.emplace(handle, std::move(task));
    return handle;
}

TaskHandle Scheduler::Start(Sequence sequence) {
    Task task;
    task.coroutine = sequence.Release();
    if (!task.coroutine) return 0;
    const TaskHandle handle = Add(std::move(task));
    Resume(handle);
    return handle;
}

void Scheduler::Resume(TaskHandle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end() || it->second.stopped) return;
    Sequence::Handle coroutine = it->second.coroutine;
    it->second.running = true;
    const std::shared_ptr<bool> alive = alive_;
    coroutine.resume();
    if (!*alive) return;
    // The step may have started or stopped other tasks: look the task up again.
    it = tasks_.find(handle);
    Task& task = it->second;
    task.running = false;
    if (task.stopped || coroutine.done()) {
        Destroy(task);
        tasks_.erase(it);
        return;
    }
    task.wakeAt = now_ + coroutine.promise().pendingWait;
    task.frameStarted = frame_;
}

void Scheduler::Stop(TaskHandle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    if (it->second.running) {
        it->second.stopped = true;  // ends when its current step suspends
        return;
    }
    Destroy(it->second);
    tasks_.erase(it);
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    auto it = tasks_.find(handle);
    return it != tasks_.end() && !it->second.stopped;
}

TaskHandle Scheduler::After(double delay, std::function<void()> call) {
    Task task;
    task.call = std::move(call);
    task.wakeAt = now_ + delay;
    return Add(std::move(task));
}

TaskHandle Scheduler::Every(double interval, std::function<void()> call, double firstDelay) {
    Task task;
    task.call = std::move(call);
    task.interval = interval > 0 ? interval : 1e-6;
    task.wakeAt = now_ + (firstDelay >= 0 ? firstDelay : interval);
    return Add(std::move(task));
}

TaskHandle Scheduler::EveryFrame(std::function<void()> call) {
    Task task;
    task.call = std::move(call);
    task.everyFrame = true;
    return Add(std::move(task));
}

bool Scheduler::Due(const Task& task) const {
    if (task.stopped || task.frameStarted >= frame_) return false;
    return task.everyFrame || now_ + kTimeTolerance >= task.wakeAt;
}

// Runs the due tasks of one kind; false when a callout destroyed the scheduler.
bool Scheduler::RunDue(TaskKind kind) {
    const std::shared_ptr<bool> alive = alive_;
    std::vector<TaskHandle> due;
    due.swap(dueScratch_);
    due.clear();
    for (const auto& [handle, task] : tasks_) {
        if (KindOf(task) == kind && Due(task)) due.push_back(handle);
    }
    for (TaskHandle handle : due) {
        auto it = tasks_.find(handle);
        if (it == tasks_.end() || !Due(it->second)) continue;
        if (kind == TaskKind::kSequence) {
            Resume(handle);
        } else if (kind == TaskKind::kFrame || it->second.interval > 0) {
            it->second.wakeAt += it->second.interval;
            const std::function<void()> call = it->second.call;
            call();
        } else {
            const std::function<void()> call = std::move(it->second.call);
            tasks_.erase(it);
            call();
        }
        if (!*alive) return false;
    }
    due.swap(dueScratch_);
    return true;
}

Scheduler::TaskKind Scheduler::KindOf(const Task& task) {
    if (task.coroutine) return TaskKind::kSequence;
    return task.everyFrame ? TaskKind::kFrame : TaskKind::kTimer;
}

void Scheduler::Advance(double dt) {
    ++frame_;
    now_ += dt;
    lastFrame_ = dt;
    // Frame callbacks first, like an engine's update, then sequences, then timers.
    if (!RunDue(TaskKind::kFrame)) return;
    if (!RunDue(TaskKind::kSequence)) return;
    RunDue(TaskKind::kTimer);
}

}  // namespace aptiquiz
