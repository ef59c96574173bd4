// The variable lookup of the name dispatch: the first and the last registered variable and
// a name that is not registered cost the same, whatever their position in the list.
#include "core/dispatch.h"
#include "core/item_lists.h"

#include <benchmark/benchmark.h>

namespace {

void lookup(benchmark::State& state, std::u16string_view name) {
    BStr n(name);
    for (auto _ : state) benchmark::DoNotOptimize(dm::FindVarAttrs(n.get()));
}

void FirstVariable(benchmark::State& state) { lookup(state, dm::VariableItems.front().name); }
void LastVariable(benchmark::State& state) { lookup(state, dm::VariableItems.back().name); }
void UnknownName(benchmark::State& state) { lookup(state, u"no_such_variable_at_all"); }

BENCHMARK(FirstVariable);
BENCHMARK(LastVariable);
BENCHMARK(UnknownName);

}  // namespace

BENCHMARK_MAIN();
