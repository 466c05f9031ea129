// Times of the core's operations, each on its own: building the roster,
// showing a hero into a view that keeps nothing, a level change and a hero
// button click. A user action should stay well under a microsecond of core
// time, so the window's own repaint is all that can be felt.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/calculator.h"
#include "core/headless.h"
#include "core/hero.h"
#include "core/spin_edit.h"

namespace {

using namespace vellmar;

// Display slots that drop every write; only the level field is kept, since
// the level change reads it back.
class NullView : public DisplaySlots {
public:
    void Write(TextSlot, std::string_view) override {}
    void Write(FlagSlot, bool) override {}
    void Write(NumberSlot, int32_t) override {}
    int32_t SpinEdit1Value() override { return field.Value(); }

    SpinEditModel field{1, 10, 1};
};

// A calculator behind the null view, with the level field wired to its
// change handler the way the window wires it.
struct NullRig {
    NullRig()
    {
        view.field.OnChange = [this] { calc.SpinEdit1Change(); };
        calc.FormActivate();
    }
    NullRig(const NullRig&) = delete;
    NullRig& operator=(const NullRig&) = delete;

    NullView view;
    Calculator calc{view};
};

// Into a roster already built once: the names' storage is reused, as it is
// not at the real activation.
void BM_BuildRoster(benchmark::State& state)
{
    Roster heroes{};
    for (auto _ : state) {
        BuildRoster(heroes);
        benchmark::DoNotOptimize(heroes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildRoster);

// The activation's case: into a new roster, whose names all need storage.
// The roster's own allocation and release are left out of the time (manual
// timing around the call alone).
void BM_BuildFreshRoster(benchmark::State& state)
{
    for (auto _ : state) {
        auto heroes = std::make_unique<Roster>();
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        BuildRoster(*heroes);
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(heroes.get());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_BuildFreshRoster)->UseManualTime();

// Computing and writing every figure of a hero, the writes themselves free.
void BM_ShowHero(benchmark::State& state)
{
    NullRig rig;
    int32_t index = 1;
    for (auto _ : state) {
        rig.calc.ShowHero(index);
        benchmark::ClobberMemory();
        index = index % kHeroCount + 1;
    }
}
BENCHMARK(BM_ShowHero);

// The figures alone, without the slot writes and their text concatenations.
void BM_FiguresOf(benchmark::State& state)
{
    NullRig rig;
    int32_t index = 1;
    for (auto _ : state) {
        HeroFigures f = FiguresOf(rig.calc.Heroes[index], index);
        benchmark::DoNotOptimize(f);
        index = index % kHeroCount + 1;
    }
}
BENCHMARK(BM_FiguresOf);

// A level change as the arrows or a typed digit make it: the field's new text,
// its change event, the hero's new figures and ShowHero. Alternates between
// two levels so that every write is a change.
void AlternateLevels(benchmark::State& state, Calculator& calc, SpinEditModel& field)
{
    calc.SpeedButtonClick(6);
    bool high = false;
    for (auto _ : state) {
        high = !high;
        field.SetValue(high ? 8 : 3);
        benchmark::DoNotOptimize(calc.Heroes[6].Level);
        benchmark::ClobberMemory();
    }
}

// Into the null view.
void BM_LevelChangeNullView(benchmark::State& state)
{
    NullRig rig;
    AlternateLevels(state, rig.calc, rig.view.field);
}
BENCHMARK(BM_LevelChangeNullView);

// Through the headless display, which keeps every text and spin field as the
// window would.
void BM_LevelChange(benchmark::State& state)
{
    HeadlessCalculator hc;
    AlternateLevels(state, hc.calc, hc.view.SpinEdit(1));
}
BENCHMARK(BM_LevelChange);

// A hero button clicked with the field at 1: no change event, one ShowHero.
void BM_HeroClickAtLevelOne(benchmark::State& state)
{
    HeadlessCalculator hc;
    int32_t hero = 1;
    for (auto _ : state) {
        hero = hero % kHeroCount + 1;
        hc.calc.SpeedButtonClick(hero);
        benchmark::DoNotOptimize(hc.calc.CurrentHero);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HeroClickAtLevelOne);

// A hero button clicked with the field at 7: the write of 1 raises the nested
// change that walks the hero being left back to level 1, then the new hero is
// shown. Each click needs the field away from 1 first; that level change is
// set up outside the measured time (manual timing around the click alone).
void BM_HeroClickWithNestedChange(benchmark::State& state)
{
    HeadlessCalculator hc;
    int32_t hero = 1;
    for (auto _ : state) {
        hc.view.SpinEdit(1).SetValue(7);
        hero = hero % kHeroCount + 1;
        const auto start = std::chrono::steady_clock::now();
        hc.calc.SpeedButtonClick(hero);
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hc.calc.CurrentHero);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_HeroClickWithNestedChange)->UseManualTime();

// The same pair as the user makes it, level then another hero, in CPU time:
// minus BM_LevelChange it gives the click's own cost without the clock reads.
void BM_LevelThenHeroClick(benchmark::State& state)
{
    HeadlessCalculator hc;
    int32_t hero = 1;
    for (auto _ : state) {
        hc.view.SpinEdit(1).SetValue(7);
        hero = hero % kHeroCount + 1;
        hc.calc.SpeedButtonClick(hero);
        benchmark::DoNotOptimize(hc.calc.CurrentHero);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelThenHeroClick);

// The level field's reading alone, on a two-character text.
void BM_FieldValue(benchmark::State& state)
{
    SpinEditModel field(1, 10, 1);
    field.Edit(U"$A");
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.Value());
    }
}
BENCHMARK(BM_FieldValue);

}  // namespace

BENCHMARK_MAIN();
