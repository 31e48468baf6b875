#pragma once
// Virtual time for one scope (a screen, or the whole app): timed sequences,
// delayed and repeating calls, and per-frame callbacks. The front end feeds
// frames with Advance(dt); nothing here reads a real clock, so every timing
// rule runs exactly and instantly in tests.
//
// Order within a frame: per-frame callbacks, then sequences whose wait is
// over (in start order), then due timers. Work started during a frame
// (a new sequence's later steps, a new timer) waits for a later frame.
// Destroying the Scheduler ends everything it runs; nothing runs afterwards.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/sequence.h"

namespace aptiquiz {

using TaskHandle = uint64_t;  // 0 is never a live handle

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Takes the sequence, runs its first step before returning, and returns
    // its handle (still valid to Stop, harmlessly, once it has ended).
    TaskHandle Start(Sequence sequence);
    // Ends a sequence, timer or frame callback. Safe from inside the sequence
    // itself (it ends at its next wait) and for handles that already ended.
    void Stop(TaskHandle handle);
    bool IsRunning(TaskHandle handle) const;

    TaskHandle After(double delay, std::function<void()> call);
    TaskHandle Every(double interval, std::function<void()> call, double firstDelay = -1.0);
    TaskHandle EveryFrame(std::function<void()> call);

    // One frame of dt seconds.
    void Advance(double dt);

    double Now() const { return now_; }
    double LastFrameDuration() const { return lastFrame_; }

private:
    struct Task {
        Sequence::Handle coroutine;  // set for sequences
        std::function<void()> call;  // set for timers and frame callbacks
        double wakeAt = 0.0;
        double interval = 0.0;      // > 0 for repeating timers
        uint64_t frameStarted = 0;  // a task never runs in the frame that scheduled it
        bool everyFrame = false;
        bool running = false;  // currently inside its step
        bool stopped = false;
    };

    enum class TaskKind { kFrame, kSequence, kTimer };
    static TaskKind KindOf(const Task& task);

    TaskHandle Add(Task task);
    void Resume(TaskHandle handle);
    void Destroy(Task& task);
    bool Due(const Task& task) const;
    bool RunDue(TaskKind kind);

    std::map<TaskHandle, Task> tasks_;
    TaskHandle nextHandle_ = 1;
    double now_ = 0.0;
    double lastFrame_ = 0.0;
    uint64_t frame_ = 0;
    // Shared with running calls so they can tell that a callout destroyed us.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<TaskHandle> dueScratch_;
};

}  // namespace aptiquiz
