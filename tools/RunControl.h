// What knights-solve's runs share: the flag a Ctrl-C or SIGTERM sets and
// the scope that catches them, the progress line on a terminal, and the
// flush of standard output that says why it failed. No Qt.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace RunControl {

// Standard output written out, or the reason it could not be (a full disk,
// a closed pipe) in one line.
inline bool Flushed(std::FILE* out, std::FILE* err)
{
    errno = 0;
    if (std::fflush(out) == 0 && !std::ferror(out))
        return true;
    const int cause = errno;
    std::fprintf(err, "knights-solve: could not write the output%s%s\n", cause ? ": " : "",
                 cause ? std::strerror(cause) : "");
    return false;
}

inline volatile std::sig_atomic_t Interrupted = 0;

inline void OnInterrupt(int) { Interrupted = 1; }

// Catches Ctrl-C and SIGTERM (what mpirun and batch systems send) for as
// long as it lives, so that a long run can end with its figures. The flag
// stays set once caught: a run clears it when it begins (Interrupted = 0).
// Outside any scope the signals end the process, as a search that does
// not look at the flag needs.
struct InterruptScope {
    InterruptScope()
    {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &Previous[0]);
        sigaction(SIGTERM, &action, &Previous[1]);
    }
    ~InterruptScope()
    {
        sigaction(SIGINT, &Previous[0], nullptr);
        sigaction(SIGTERM, &Previous[1], nullptr);
    }
    struct sigaction Previous[2]{};
};

// A progress line on a terminal, a few times a second at most.
struct ProgressLine {
    explicit ProgressLine(std::FILE* err) : Err(err), Shown(isatty(fileno(err)) != 0) {}
    ~ProgressLine() { Clear(); }
    // Makes room for a message of its own line.
    void Clear()
    {
        if (Printed)
            std::fputs("\r\033[K", Err);
        Printed = false;
    }
    void Update(int64_t placements)
    {
        if (!Due())
            return;
        const double seconds = Elapsed();
        const int64_t total = Base + placements;
        Show("%lld placements, %.1f million a second, %.0f s", static_cast<long long>(total),
             double(total) / 1e6 / std::max(seconds, 1e-9), seconds);
    }
    // The frontier's progress: squares decided and the size of the layer.
    void Layer(int32_t square, int32_t squares, uint64_t states)
    {
        if (Due())
            Show("square %d of %d, %llu states in the layer, %.0f s", square, squares,
                 static_cast<unsigned long long>(states), Elapsed());
    }
    // A study's: the share of its steps walked.
    void Fraction(int64_t done, int64_t total)
    {
        if (Due())
            Show("%.1f%% of the study's steps walked, %.0f s", 100.0 * double(done) / double(std::max<int64_t>(total, 1)),
                 Elapsed());
    }
    // A puzzle making's: the givens of its tour tried away so far.
    void Givens(int32_t tried, int32_t givens)
    {
        if (Due())
            Show("making a puzzle: %d of the tour's %d givens tried, %.0f s", tried, givens, Elapsed());
    }
    // The pruned walk's: which of its walks (one for each kind of start and
    // first move) and the positions searched.
    void Walked(int32_t walk, int32_t walks, uint64_t positions)
    {
        if (Due())
            Show("walk %d of %d, %llu positions, %.0f s", walk, walks, static_cast<unsigned long long>(positions),
                 Elapsed());
    }
    // On a terminal, and a quarter of a second since the last line.
    bool Due()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!Shown || now - Last < std::chrono::milliseconds(250))
            return false;
        Last = now;
        return true;
    }
    double Elapsed() const { return std::chrono::duration<double>(Last - Begin).count(); }
    [[gnu::format(printf, 2, 3)]] void Show(const char* format, ...)
    {
        std::fputs("\r\033[K", Err);
        va_list values;
        va_start(values, format);
        std::vfprintf(Err, format, values);
        va_end(values);
        std::fflush(Err);
        Printed = true;
    }
    std::FILE* Err;
    bool Shown;
    bool Printed = false;
    int64_t Base = 0;  // placements of earlier starts
    std::chrono::steady_clock::time_point Begin = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point Last = Begin;
};

}  // namespace RunControl
