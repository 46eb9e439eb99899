// Paces the painting of something that changes at every search step: the
// change is kept at once, the flush runs at most once per interval (a display
// frame by default), and Flush() runs it now where the final state must show.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class TFramePacer : public QObject {
public:
    static constexpr int FrameMilliseconds = 16;

    explicit TFramePacer(std::function<void()> flush, int intervalMilliseconds = FrameMilliseconds,
                         QObject* parent = nullptr)
        : QObject(parent), FFlush(std::move(flush))
    {
        FTimer.setSingleShot(true);
        FTimer.setInterval(intervalMilliseconds);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            FPending = false;
            FFlush();
        });
    }

    // Called at every search step: a flag of its own is cheaper to ask than the timer.
    void Request()
    {
        if (!FPending) {
            FPending = true;
            FTimer.start();
        }
    }

    void Flush()
    {
        FTimer.stop();
        FPending = false;
        FFlush();
    }

    // A change that must show at once (a pause, the end) or at the next frame.
    void Changed(bool now) { now ? Flush() : Request(); }

private:
    std::function<void()> FFlush;
    QTimer FTimer;
    bool FPending = false;
};
