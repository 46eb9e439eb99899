// How the frontier counter's layers are run: a square at a time, the current
// layer's shards worked out by the threads into the next layer, in one
// process or shared among several (see Exchange.h), with checkpoints written
// between layers and a count resumed from the last one (see Checkpoint.h).
// What a state does at a square is the Steps' business (FrontierCounter.cpp):
// this file knows layers, threads, processes and files. Plain C++, no Qt.
#pragma once

#include "Checkpoint.h"
#include "Exchange.h"
#include "ShapeMemo.h"
#include "StateTable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace Counting {

template <class Steps>
class LayerRun {
    using Stored = typename Steps::StoredKey;
    using Tally = typename Steps::CountType;
    using Slots = Table<Stored, Tally>;
    using Layers = Layer<Stored, Tally>;
    using Clock = std::chrono::steady_clock;

public:
    LayerRun(const TourCounter::Settings& s, Budget& budget, Steps& steps)
        : FSettings(s), FBudget(budget), FSteps(steps), FShared(s.Shared), FSquares(steps.Squares())
    {
        FThreads = s.Threads > 0 ? size_t(s.Threads) : std::max<size_t>(1, std::thread::hardware_concurrency());
        FRank = FShared ? FShared->Rank() : 0;
        FRanks = FShared ? FShared->Ranks() : 1;
        FGrowth.resize(size_t(FSquares));
    }

    TourCounter::Result Run()
    {
        TourCounter::Result result;
        std::unique_ptr<Layers> current;
        int from = 0;
        if (FSettings.Saving.Resume) {
            current = Resume(result, from);
            if (!current)
                return result;
        } else {
            current = std::make_unique<Layers>(FBudget, ShardBits(1));
            const Stored first = FSteps.FirstState();
            Outbox<Stored, Tally> out(*current);
            if (Owns(current->ShardOf(FSteps.ShapeOf(first)))
                && !(out.Put(first, FSteps.ShapeOf(first), 1) && out.SendAll()))
                return result;
        }
        if (!FSettings.Saving.Directory.empty())
            RemoveUnfinishedCheckpoints(FSettings.Saving.Directory, Header(0, 0, 0));
        FLastSaved = Clock::now();
        std::vector<ShapeMemo> memos(FThreads);
        for (int square = from; square < FSquares; ++square) {
            FSteps.At(square);
            if (Agreed(Interrupted()))
                return Stopped(result, square, current->Count());
            const uint64_t states = Total(current->Count());
            const size_t threads = states < ParallelLayer ? 1 : FThreads;
            auto next = std::make_unique<Layers>(FBudget, ShardBits(states));
            for (size_t i = 0; i < next->Shards.size(); ++i)
                if (Owns(i) && !next->Shards[i]->Entries.Reserve(Expected(square, states) >> next->ShardBits))
                    break;  // the budget says so; the layer below stops on it
            if (FShared)
                ExpandShared(*current, *next, threads, memos, square, states);
            else
                ExpandHere(*current, *next, threads, memos, square, states);
            const uint64_t built = Total(next->Count());
            FGrowth[size_t(square)] = states ? double(built) / double(states) : 0;
            current = std::move(next);
            result.LargestLayer = std::max<uint64_t>(result.LargestLayer, built);
            if (Agreed(FBudget.Stopped() || Interrupted())) {
                result.Overflow = Agreed(FBudget.Overflow);
                result.OutOfMemory = Agreed(FBudget.SystemRefused);
                return Stopped(result, square, current->Count());
            }
            if (FSettings.Progress)
                FSettings.Progress(square + 1, FSquares, built);
            if (square + 1 < FSquares)
                Save(*current, square + 1, result);
        }
        return Finished(*current, result);
    }

private:
    // ---- Layers in one process ----

    void ExpandHere(Layers& current, Layers& next, size_t threads, std::vector<ShapeMemo>& memos, int square,
                    uint64_t states)
    {
        std::atomic<size_t> nextShard = 0;
        std::atomic<size_t> nextMemo = 0;
        auto work = [&] {
            Outbox<Stored, Tally> out(next);
            ShapeMemo& memo = memos[nextMemo.fetch_add(1)];
            memo.Start(states >> next.ShardBits, square);
            for (size_t i; (i = nextShard.fetch_add(1)) < current.Shards.size();) {
                Slots& input = current.Shards[i]->Entries;
                if (!FBudget.Stopped() && !Interrupted())
                    FSteps.Expand(input, 0, input.Size(), out, memo);
                input.Clear();
            }
            if (!FBudget.Stopped())
                out.SendAll();
        };
        RunThreads(threads, [&](size_t) { work(); });
    }

    // ---- Layers shared among processes ----

    // A shard of input at a time: each process works out its shard of the
    // round (the threads a slice of it each), then the processes trade the
    // successors that belong to others, so that what waits to be sent stays
    // a shard's worth.
    void ExpandShared(Layers& current, Layers& next, size_t threads, std::vector<ShapeMemo>& memos, int square,
                      uint64_t states)
    {
        const size_t shards = current.Shards.size(), rounds = (shards + size_t(FRanks) - 1) / size_t(FRanks);
        std::vector<std::vector<std::vector<unsigned char>>> outgoing(
            threads, std::vector<std::vector<unsigned char>>(size_t(FRanks)));
        for (size_t round = 0; round < rounds; ++round) {
            const size_t shard = round * size_t(FRanks) + size_t(FRank);
            if (shard < shards && !FBudget.Stopped() && !Interrupted()) {
                Slots& input = current.Shards[shard]->Entries;
                const size_t size = input.Size();
                RunThreads(threads, [&](size_t t) {
                    Outbox<Stored, Tally> out(next, &outgoing[t], FRank, FRanks);
                    memos[t].Start(states >> next.ShardBits, square);
                    FSteps.Expand(input, size * t / threads, size * (t + 1) / threads, out, memos[t]);
                    if (!FBudget.Stopped())
                        out.SendAll();
                });
                input.Clear();
            }
            std::vector<std::vector<unsigned char>> out(static_cast<size_t>(FRanks));
            for (auto& perThread : outgoing)
                for (size_t r = 0; r < perThread.size(); ++r) {
                    out[r].insert(out[r].end(), perThread[r].begin(), perThread[r].end());
                    perThread[r] = {};
                }
            std::vector<unsigned char> in;
            FShared->Trade(out, in);
            out = {};
            Outbox<Stored, Tally> local(next);
            constexpr size_t Record = Outbox<Stored, Tally>::SentBytes;
            for (size_t at = 0; at + Record <= in.size() && !FBudget.Stopped(); at += Record) {
                Stored key;
                Tally tally;
                std::memcpy(&key, &in[at], sizeof key);
                std::memcpy(&tally, &in[at + sizeof key], sizeof tally);
                local.PutInShard(key, in[at + sizeof key + sizeof tally], tally);
            }
            if (!FBudget.Stopped())
                local.SendAll();
            if (FShared->Any(FBudget.Stopped() || Interrupted()))
                return;  // every process stops at the same round
        }
    }

    // ---- Checkpoints ----

    CheckpointHeader Header(int square, uint64_t states, uint64_t largest) const
    {
        CheckpointHeader h;
        h.Rows = FSettings.Rows;
        h.Columns = FSettings.Columns;
        h.Kind = int32_t(FSettings.Count);
        if (FSettings.Count == TourCounter::Kind::OpenFromSquare) {
            h.StartRow = FSettings.StartRow;
            h.StartColumn = FSettings.StartColumn;
        }
        h.KeyBytes = int32_t(sizeof(Stored));
        h.TallyBytes = int32_t(sizeof(Tally));
        h.Codec = FSteps.CodecId();
        h.BoardKey = FSteps.BoardKey();
        h.Rank = FRank;
        h.Ranks = FRanks;
        h.Square = square;
        h.States = states;
        h.LargestLayer = largest;
        return h;
    }

    // Between layers, once the interval has passed (the first process's
    // clock decides for all): each process writes its states, and only once
    // every one has are the older checkpoints deleted.
    void Save(const Layers& layer, int square, const TourCounter::Result& result)
    {
        const TourCounter::Checkpoints& saving = FSettings.Saving;
        if (saving.Directory.empty())
            return;
        const bool due = std::chrono::duration<double>(Clock::now() - FLastSaved).count() >= saving.EverySeconds;
        if (!Agreed(due && FRank == 0))
            return;
        CheckpointWriter writer;
        bool written = writer.Open(saving.Directory, Header(square, layer.Count(), result.LargestLayer),
                                   sizeof(Stored) + sizeof(Tally));
        for (const auto& shard : layer.Shards) {
            const Slots& table = shard->Entries;
            for (size_t i = 0; i < table.Size() && written; ++i)
                if (table.Slots()[i].Stored != 0) {
                    unsigned char record[sizeof(Stored) + sizeof(Tally)];
                    const Stored key = table.Slots()[i].Stored - 1;
                    const Tally tally = table.Slots()[i].Count;
                    std::memcpy(record, &key, sizeof key);
                    std::memcpy(record + sizeof key, &tally, sizeof tally);
                    written = writer.Add(record);
                }
        }
        written = written && writer.Commit();
        const std::vector<TourCount> failed =
            FShared ? FShared->Gather(written ? 0 : 1) : std::vector<TourCount>{TourCount(written ? 0 : 1)};
        FLastSaved = Clock::now();
        if (std::find(failed.begin(), failed.end(), TourCount(1)) == failed.end()) {
            DropOlderCheckpoints(saving.Directory, Header(0, 0, 0), square);
            return;
        }
        if (saving.Warn && !written)
            saving.Warn(writer.Error() + "; the count goes on, and the last checkpoint stays");
        else if (saving.Warn && FRank == 0)
            for (size_t r = 0; r < failed.size(); ++r)
                if (failed[r])
                    saving.Warn("process " + std::to_string(r) + " could not write its checkpoint at square "
                                + std::to_string(square) + "; the count goes on, and the last checkpoint stays");
    }

    // The layer of the last checkpoint that every process has: checked
    // whole, and of this count, before a state of it is used. Other counts'
    // checkpoints in the folder are left alone, and said to be.
    std::unique_ptr<Layers> Resume(TourCounter::Result& result, int& from)
    {
        const std::string& directory = FSettings.Saving.Directory;
        const CheckpointListing listing = ListCheckpoints(directory, Header(0, 0, 0));
        const int newest = listing.Own.empty() ? -1 : listing.Own.front().Square;
        const int square = FShared ? int(FShared->Least(TourCount(newest + 1))) - 1 : newest;
        if (FRank == 0 && !listing.Others.empty() && FSettings.Saving.Note) {
            std::string names;
            for (size_t i = 0; i < listing.Others.size() && i < 3; ++i)
                names += (i ? ", " : "") + listing.Others[i];
            if (listing.Others.size() > 3)
                names += " and " + std::to_string(listing.Others.size() - 3) + " more";
            FSettings.Saving.Note("left alone in " + directory + ", the checkpoints of other counts: " + names);
        }
        std::string error;
        std::unique_ptr<Layers> layer;
        if (square < 0) {
            error = "no checkpoint of " + Describe(Header(0, 0, 0)) + " to resume from in " + directory;
            if (!listing.OtherRanks.empty())
                error += " (it holds one of a count on " + std::to_string(listing.OtherRanks.front())
                    + (listing.OtherRanks.front() == 1 ? " process" : " processes") + ": resume it on as many)";
            else if (FRanks > 1 && newest < 0)
                error += " for a count on " + std::to_string(FRanks) + " processes";
            else if (FRanks > 1)
                error += " that every process of the count has";
        } else {
            const auto file = std::find_if(listing.Own.begin(), listing.Own.end(),
                                           [square](const CheckpointFile& f) { return f.Square == square; });
            if (file == listing.Own.end())
                error = "no checkpoint at square " + std::to_string(square) + ", the newest every process has, in "
                    + directory;
            else
                layer = Load(file->Path, square, result, error);
        }
        // Of several processes, the first tells every distinct reason once.
        const bool failedHere = !layer && !result.Overflow;
        const std::vector<TourCount> failed =
            FShared ? FShared->Gather(failedHere) : std::vector<TourCount>{TourCount(failedHere)};
        const bool anyFailed = std::find(failed.begin(), failed.end(), TourCount(1)) != failed.end();
        result.Overflow = Agreed(result.Overflow);
        if (result.Overflow && !anyFailed)
            return nullptr;  // made again with wider counts, from the same checkpoint
        if (!anyFailed) {
            from = square;
            if (FSettings.Saving.Resumed)
                FSettings.Saving.Resumed(square, FSquares);
            return layer;
        }
        result.Overflow = false;
        result.Error = FShared ? Together(FShared->GatherText(failedHere ? error : std::string())) : error;
        return nullptr;
    }

    // The reasons of processes that failed, each told once (the first
    // process's, or the first that failed, in full; any other as its own).
    std::string Together(const std::vector<std::string>& reasons) const
    {
        if (FRank != 0)
            return "told by the first process";
        std::string told;
        std::vector<std::string> seen;
        for (size_t r = 0; r < reasons.size(); ++r) {
            if (reasons[r].empty() || std::find(seen.begin(), seen.end(), reasons[r]) != seen.end())
                continue;
            seen.push_back(reasons[r]);
            told += told.empty() ? "" : "; ";
            if (!(told.empty() && r == 0))
                told += "process " + std::to_string(r) + " of " + std::to_string(FRanks) + ": ";
            told += reasons[r];
        }
        return told;
    }

    std::unique_ptr<Layers> Load(const std::string& path, int square, TourCounter::Result& result, std::string& error)
    {
        CheckpointReader reader;
        if (!reader.Open(path)) {
            error = reader.Error();
            return nullptr;
        }
        const CheckpointHeader& h = reader.Header();
        const CheckpointHeader wanted = Header(square, h.States, h.LargestLayer);
        if (const std::string difference = Difference(h, wanted); !difference.empty() || h.Square >= FSquares) {
            error = "cannot resume from " + path + ": "
                + (difference.empty() ? "it is damaged (its square is past the board's)" : difference);
            return nullptr;
        }
        if (size_t(h.TallyBytes) > sizeof(Tally)) {
            result.Overflow = true;  // counts past 64 bits: the count is made again with wider ones
            return nullptr;
        }
        auto layer = std::make_unique<Layers>(FBudget, ShardBits(h.States));
        for (size_t i = 0; i < layer->Shards.size(); ++i)
            if (Owns(i))
                layer->Shards[i]->Entries.Reserve(h.States / (layer->Shards.size() / size_t(FRanks)) + 1);
        Outbox<Stored, Tally> out(*layer);
        const size_t recordBytes = sizeof(Stored) + size_t(h.TallyBytes);
        unsigned char record[sizeof(Stored) + sizeof(Tally)];
        for (uint64_t i = 0; i < h.States; ++i) {
            Stored key;
            Tally tally = 0;
            if (!reader.Next(record, recordBytes)) {
                error = "cannot resume from " + path + ": the checkpoint could not be read";
                return nullptr;
            }
            std::memcpy(&key, record, sizeof key);
            std::memcpy(&tally, record + sizeof key, size_t(h.TallyBytes));  // little-endian: a narrower count widens
            const uint64_t shape = FSteps.ShapeOf(key);
            if (!Owns(layer->ShardOf(shape))) {
                error = "cannot resume from " + path + ": the checkpoint is damaged (a state of another process)";
                return nullptr;
            }
            if (!out.Put(key, shape, tally)) {
                error = "cannot resume from " + path + ": its states need more memory than the bound gives";
                return nullptr;
            }
        }
        if (!out.SendAll()) {
            error = "cannot resume from " + path + ": its states need more memory than the bound gives";
            return nullptr;
        }
        result.LargestLayer = h.LargestLayer;
        return layer;
    }

    // ---- The end ----

    TourCounter::Result Finished(const Layers& layer, TourCounter::Result& result)
    {
        TourCount tours = 0;
        bool overflow = false;
        for (const auto& shard : layer.Shards) {
            const Slots& table = shard->Entries;
            for (size_t i = 0; i < table.Size(); ++i) {
                const auto& slot = table.Slots()[i];
                if (slot.Stored != 0 && FSteps.IsDone(slot.Stored - 1)) {
                    const TourCount sum = tours + TourCount(slot.Count);
                    overflow = overflow || sum < tours;
                    tours = sum;
                }
            }
        }
        if (FShared) {
            overflow = FShared->Any(overflow);
            TourCount all = 0;
            for (const TourCount part : FShared->Gather(tours)) {
                overflow = overflow || all + part < all;
                all += part;
            }
            tours = all;
        }
        if (!overflow && FSteps.Halved()) {
            overflow = tours > ~TourCount(0) / 2;
            tours *= 2;
        }
        if (overflow) {
            result.Overflow = true;
            return Stopped(result, FSquares, 0);
        }
        result.Tours = tours;
        result.Complete = true;
        result.SquaresDone = FSquares;
        return result;
    }

    TourCounter::Result Stopped(TourCounter::Result result, int square, size_t states) const
    {
        result.Complete = false;
        result.SquaresDone = square;
        result.LargestLayer = std::max<uint64_t>(result.LargestLayer, states);
        return result;
    }

    // ---- Helpers ----

    // A thread whose memory runs out stops the count, as the bound would:
    // the count says so, rather than the process ending at once.
    template <class Work>
    void RunThreads(size_t threads, Work work)
    {
        auto guarded = [this, &work](size_t t) {
            try {
                work(t);
            } catch (const std::bad_alloc&) {
                FBudget.SystemRefused = true;
            }
        };
        std::vector<std::thread> helpers;
        for (size_t t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back(guarded, t);
            } catch (const std::system_error&) {
                FBudget.SystemRefused = true;  // no thread to be had: the count stops, as for memory
                break;
            }
        }
        guarded(size_t(0));
        for (std::thread& helper : helpers)
            helper.join();
    }

    bool Interrupted() const { return FSettings.Interrupt && *FSettings.Interrupt; }
    // What every process says, where there are several: whether any says yes.
    bool Agreed(bool yes) const { return FShared ? FShared->Any(yes) : yes; }
    uint64_t Total(size_t states) const { return FShared ? uint64_t(FShared->Sum(states)) : states; }
    bool Owns(size_t shard) const { return shard % size_t(FRanks) == size_t(FRank); }
    // Shared layers are always split, so that every process has shards to own.
    int ShardBits(uint64_t states) const { return FShared || states >= ShardedLayer ? 6 : 0; }

    // How many states the next layer is sized for. Layers grow and shrink in
    // the same way along each row, so a small layer is sized as the same
    // square of the row before grew, and a table seldom grows while it
    // fills. A large one is sized for half the states it comes from and
    // grows as it fills: the current layer shrinks meanwhile, and memory is
    // what bounds a large count.
    uint64_t Expected(int square, uint64_t states) const
    {
        const int columns = FSteps.Columns();
        const int like = square >= columns ? square - columns : square - 1;
        if (like < 0 || states / uint64_t(FRanks) * sizeof(typename Slots::Slot) > (uint64_t(16) << 20))
            return states / 2;
        return uint64_t(double(states) * FGrowth[size_t(like)] * 1.1);
    }

    const TourCounter::Settings& FSettings;
    Budget& FBudget;
    Steps& FSteps;
    Exchange* const FShared;
    const int FSquares;
    int FRank = 0, FRanks = 1;
    size_t FThreads = 1;
    std::vector<double> FGrowth;  // each square's layer over the one before
    Clock::time_point FLastSaved;
    static constexpr size_t ParallelLayer = 20000;  // smaller layers are not worth a thread
    static constexpr size_t ShardedLayer = 4096;
};

}  // namespace Counting
