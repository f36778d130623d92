#pragma once
// One pass of the engine over a large book, in parts side by side: a thread per connection
// takes the parts in order, the next one as it ends one, and the caller waits for the answer.
// More parts than connections keep every thread busy to the end when one runs slower.
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

class SqliteDatabase;

using RowidRange = std::pair<qint64, qint64>; // first and last rowid, inclusive

// [first, last] cut into `parts` ranges of about equal length, in rowid order; the first one
// from `from`, the last one to `to` (usually the least and greatest rowid there can be, so that
// rows added beyond the bounds are read too). Fewer parts where the range is shorter.
std::vector<RowidRange> splitRowids(qint64 from, qint64 first, qint64 last, qint64 to, int parts);

// Runs work(k, db) for the parts k = 0 .. partCount - 1, side by side on the connections given
// (db is one of them, used by one part at a time), and returns the first part whose work
// returned true or threw, once every part before it has returned false; -1 when every part
// returned false. The parts after that one are stopped as soon as it has its result (their
// statements are interrupted, and what they give is dropped). An exception of the part returned
// is thrown again here. Returns once every thread has ended.
int firstPartWithResult(int partCount, const std::vector<SqliteDatabase*>& connections,
                        const std::function<bool(int part, SqliteDatabase& db)>& work);
