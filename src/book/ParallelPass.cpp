#include "book/ParallelPass.h"

#include "platform/Sqlite.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sqlite3.h>
#include <thread>

std::vector<RowidRange> splitRowids(qint64 from, qint64 first, qint64 last, qint64 to, int parts) {
    // Unsigned: the width of any two rowids fits, whatever their sign.
    const quint64 width = quint64(last) - quint64(first);
    parts = int(std::clamp<quint64>(width, 1, quint64(std::max(parts, 1))));
    const quint64 step = width / quint64(parts);
    std::vector<RowidRange> ranges;
    qint64 start = from;
    for (int k = 1; k < parts; ++k) {
        const qint64 next = qint64(quint64(first) + quint64(k) * step);
        ranges.emplace_back(start, next - 1);
        start = next;
    }
    ranges.emplace_back(start, to);
    return ranges;
}

namespace {
enum class Outcome { Pending, Nothing, Result };

struct Pass {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<Outcome> outcomes; // under the mutex
    std::vector<std::exception_ptr> errors;
    std::atomic<int> next{0};
    // The first part known to have a result: the parts after it are not needed.
    std::atomic<int> firstResult{INT_MAX};
};

// What a thread works on, for the engine's progress callback.
struct Worker {
    const Pass* pass;
    int part = -1;
};

// Called by the engine every so many steps of a statement: a nonzero answer interrupts it.
// (sqlite3_interrupt would be lost on a statement that has not started yet.)
int partNoLongerNeeded(void* worker) {
    const auto* w = static_cast<const Worker*>(worker);
    return w->part > w->pass->firstResult.load(std::memory_order_relaxed) ? 1 : 0;
}
constexpr int StepsBetweenChecks = 1000;
} // namespace

int firstPartWithResult(int partCount, const std::vector<SqliteDatabase*>& connections,
                        const std::function<bool(int part, SqliteDatabase& db)>& work) {
    Pass pass;
    pass.outcomes.assign(size_t(partCount), Outcome::Pending);
    pass.errors.resize(size_t(partCount));
    const auto run = [&](SqliteDatabase* db) {
        Worker worker{&pass};
        sqlite3_progress_handler(db->handle(), StepsBetweenChecks, partNoLongerNeeded, &worker);
        for (;;) {
            const int k = pass.next.fetch_add(1);
            if (k >= partCount || k > pass.firstResult)
                break;
            worker.part = k;
            Outcome outcome = Outcome::Nothing;
            std::exception_ptr error;
            try {
                if (work(k, *db))
                    outcome = Outcome::Result;
            } catch (...) {
                outcome = Outcome::Result;
                error = std::current_exception();
            }
            {
                const std::lock_guard<std::mutex> lock(pass.mutex);
                pass.outcomes[size_t(k)] = outcome;
                pass.errors[size_t(k)] = error;
                if (outcome == Outcome::Result && k < pass.firstResult)
                    pass.firstResult = k;
            }
            pass.ended.notify_all();
        }
        sqlite3_progress_handler(db->handle(), 0, nullptr, nullptr);
    };

    std::vector<std::thread> threads;
    threads.reserve(connections.size());
    const auto joinAll = [&] {
        for (std::thread& thread : threads)
            thread.join();
    };
    try {
        for (SqliteDatabase* db : connections)
            threads.emplace_back(run, db);
    } catch (...) {
        pass.firstResult = -1; // every part stops
        joinAll();
        throw;
    }
    int answer = -1;
    {
        // A part before the first result is always taken, so each one waited for here ends.
        std::unique_lock<std::mutex> lock(pass.mutex);
        for (int k = 0; k < partCount && answer < 0; ++k) {
            pass.ended.wait(lock, [&] { return pass.outcomes[size_t(k)] != Outcome::Pending; });
            if (pass.outcomes[size_t(k)] == Outcome::Result)
                answer = k;
        }
    }
    joinAll();
    if (answer >= 0 && pass.errors[size_t(answer)])
        std::rethrow_exception(pass.errors[size_t(answer)]);
    return answer;
}
