// A level change through the real window: from the key press reaching the
// level field until every display slot has been written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "ui/design.h"
#include "ui/form1.h"

namespace {

void BM_LevelChangeThroughWindow(benchmark::State& state)
{
    vellmar::ui::TForm1 form;
    form.show();
    QApplication::processEvents();
    QWidget* field = form.SpinEdit(vellmar::ui::TForm1::kLevelSpinEdit)->edit();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Between levels 5 and 6, so every press really changes the level.
    form.SpinEdit(vellmar::ui::TForm1::kLevelSpinEdit)->model().SetValue(5);
    bool goUp = true;
    for (auto _ : state) {
        QApplication::sendEvent(field, goUp ? &up : &down);
        goUp = !goUp;
    }
    benchmark::DoNotOptimize(form.core().Heroes[1].Level);
}
BENCHMARK(BM_LevelChangeThroughWindow);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vellmar::ui::InstallApplicationStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
