// A level change through the real window: from the key press reaching the
// level field until every display slot has been written.
//   window_bench            the time, by Google Benchmark
//   window_bench count N    N level changes and nothing else between
//                           callgrind's toggles, for an instruction count:
//   valgrind --tool=callgrind --collect-atstart=no window_bench count 400
#include <cstdlib>
#include <cstring>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "ui/forms/design.h"
#include "ui/forms/form1.h"

namespace {

using vellmar::ui::TForm1;

// Between levels 5 and 6, so every press really changes the level.
struct LevelPresses {
    LevelPresses()
    {
        form.show();
        QApplication::processEvents();
        form.SpinEdit(TForm1::kLevelSpinEdit)->Model().SetValue(5);
    }
    void Press()
    {
        QApplication::sendEvent(field, goUp ? &up : &down);
        goUp = !goUp;
    }

    TForm1 form;
    QWidget* field = form.SpinEdit(TForm1::kLevelSpinEdit)->Edit();
    QKeyEvent up{QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier};
    QKeyEvent down{QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier};
    bool goUp = true;
};

void BM_LevelChangeThroughWindow(benchmark::State& state)
{
    LevelPresses presses;
    for (auto _ : state) presses.Press();
    benchmark::DoNotOptimize(presses.form.Core().Heroes[1].Level);
}
BENCHMARK(BM_LevelChangeThroughWindow);

int Count(int changes)
{
    LevelPresses presses;
    // Not counted: the first texts shown still load their glyphs.
    for (int i = 0; i < 10; ++i) presses.Press();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < changes; ++i) presses.Press();
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vellmar::ui::InstallApplicationStyle();
    if (argc == 3 && std::strcmp(argv[1], "count") == 0) return Count(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
