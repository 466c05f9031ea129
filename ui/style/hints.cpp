/*
 * Holds one process-wide tooltip wake-up delay, 700 ms until set, which
 * ApplicationStyle::styleHint reads afresh on each query.
 */
#include "ui/style/hints.h"

namespace vellmar::ui {

namespace {

int& Pause()
{
    static int pause = 700;
    return pause;
}

}  // namespace

int HintPause()
{
    return Pause();
}

void SetHintPause(int ms)
{
    Pause() = ms;
}

}  // namespace vellmar::ui
